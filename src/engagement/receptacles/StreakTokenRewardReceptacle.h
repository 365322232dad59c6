// The receptacle of streak-token and kept-day rewards: the token badge of the tier progression, with its total.
#pragma once

#include "engagement/receptacles/RewardReceptacle.h"
#include "engine/tasks/Task.h"

class RewardLoader;
class StreakTheme;

class StreakTokenRewardReceptacle : public RewardReceptacle {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool enableTierEffects MEMBER enableTierEffects)
  Q_PROPERTY(StreakTheme* theme MEMBER theme)
  Q_PROPERTY(QQuickItem* tokenTotalText MEMBER tokenTotalText)
  Q_PROPERTY(Animator* animator MEMBER animator)
  Q_PROPERTY(Animator* maxTokenAnimator MEMBER maxTokenAnimator)
  Q_PROPERTY(RewardLoader* rewardLoader MEMBER rewardLoader)

 public:
  static constexpr auto kMaxedTrigger = "Maxed";

  /// Loads the badge once and shows the tier's effect on it.
  Task<> SetupAsync(int currentStreakTier);
  /// Player and streak points have receptacles of their own and fly nowhere here.
  void AcceptRewardIntoReceptacle(QuestRewardDisplay* reward, const QuestCompleteResult& questResult,
                                  OnRewardCollected finishedCollectionCallback);
  void SetTokenTotal(qint64 tokens) { ShowNumber(tokenTotalText, tokens); }
  void ShowMaxTokenAnimation();
  /// Bound to the animations' events.
  Q_INVOKABLE void FlashBadge() { Fire(animator, kReceivedRewardTrigger); }
  /// Bound to the badge's tap.
  Q_INVOKABLE void OnPointerClick() { emit onClicked(); }

  bool enableTierEffects = true;
  QPointer<StreakTheme> theme;
  QPointer<QQuickItem> tokenTotalText;
  QPointer<Animator> animator;
  QPointer<Animator> maxTokenAnimator;
  QPointer<RewardLoader> rewardLoader;

 private:
  StreakTheme* Theme() const;
  void FlyTokens(QuestRewardDisplay* reward, const QuestCompleteResult& questResult, OnRewardCollected finished);

  QPointer<QuestRewardDisplay> _rewardInstance;
};
