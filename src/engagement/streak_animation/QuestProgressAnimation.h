// The game scene's quest pop-up: when a game's coin flight ends, it shows how the game moved one quest forward, with
// the quest's reward, its progress and a bar that grows from before to after; a completed quest bursts, and once the
// pop-up has gone the streak window opens for the claim.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include <memory>

#include "engagement/streak_animation/QuestData.h"
#include "engine/scene/Component.h"
#include "framework/logging/ULogPrefixer.h"

class Animator;
class DeltaProgressBar;
class ICommand;
class ParticleSystem;
class RewardLoader;

class QuestProgressAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* progressText MEMBER progressText)
  Q_PROPERTY(DeltaProgressBar* progressBar MEMBER progressBar)
  /// Triggers "Complete" and "Disappear"; its appearing clip starts when the pop-up shows.
  Q_PROPERTY(Animator* ownAnimator MEMBER ownAnimator)
  Q_PROPERTY(RewardLoader* rewardLoader MEMBER rewardLoader)
  Q_PROPERTY(float delayBeforeDisappear MEMBER delayBeforeDisappear)
  Q_PROPERTY(ParticleSystem* completedBurstPs MEMBER completedBurstPs)

 public:
  static constexpr auto kComplete = "Complete";
  static constexpr auto kDisappear = "Disappear";

  QPointer<QQuickItem> progressText;
  QPointer<DeltaProgressBar> progressBar;
  QPointer<Animator> ownAnimator;
  QPointer<RewardLoader> rewardLoader;
  float delayBeforeDisappear = 1;
  QPointer<ParticleSystem> completedBurstPs;

  /// Throws `ArgumentNullError` without a command.
  void Initialize(std::shared_ptr<ICommand> openStreakWindow);
  const QuestData& CurrentQuest() const { return _questData; }

  /// Bound to the end of the appearing clip, the bar's two events and the completion clip.
  Q_INVOKABLE void OnAppeared();
  Q_INVOKABLE void OnProgressFinishedChanging();
  Q_INVOKABLE void OnProgressFilled();
  Q_INVOKABLE void OnBurstEffect();

  /// For a developer: a quest of 3 going to 5 out of 10, or to 10.
  Q_INVOKABLE void Test();
  Q_INVOKABLE void TestComplete();

  /// A share of the required progress, 0 to 1; a quest that requires nothing is full.
  static double Fraction(int progress, int requiredProgress);

 signals:
  /// In QML `onBurstEffect`, `onQuestProgressCompleted` (the bar filled) and `onQuestProgressNotCompleted` (the bar
  /// has stopped short of full).
  void burstEffect();
  void questProgressCompleted();
  void questProgressNotCompleted();

 private:
  void OnAnimationStarted();
  void OnAnimationFinished();
  void ChooseQuest();
  void LoadQuestRewardIfNeededFireAndForget();
  Task<> LoadQuestReward(IndividualQuestConfig::RewardType reward, int amount);
  void Animate(int newProgress, int oldProgress, int requiredProgress);
  Routine Disappear();
  void NagToClaim() const;
  void RunTest(int newProgress);

  static inline const ULogPrefixer _log = ULogPrefixer::Get("QuestProgressAnimation");
  QuestData _questData;
  std::shared_ptr<ICommand> _openStreakWindow;
  bool _questCompleted = false;
};
