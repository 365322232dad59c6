// An on-screen button of staging builds that runs a real or a fake level complete with the values set on it.
#pragma once

#include "devtools/cheats/ZorvoSdkCheats.h"
#include "engine/input/AbstractButton.h"
#include "engine/tasks/Task.h"

/// A production build deactivates it on its first frame and refuses a press. The values keep to their ranges.
class LevelCompleteCheatButton : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool hideIfPointsAnimationDoesNotExist MEMBER hideIfPointsAnimationDoesNotExist)
  Q_PROPERTY(QQmlListProperty<AbstractButton> buttonsToDisable READ ButtonsToDisable)
  Q_PROPERTY(bool useRealLevelComplete MEMBER useRealLevelComplete)
  Q_PROPERTY(int numLevelCompletes READ NumLevelCompletes WRITE SetNumLevelCompletes)
  Q_PROPERTY(int celebrationLevel READ CelebrationLevel WRITE SetCelebrationLevel)
  Q_PROPERTY(int tierLevel READ TierLevel WRITE SetTierLevel)
  Q_PROPERTY(int fakePointAmount READ FakePointAmount WRITE SetFakePointAmount)
  Q_PROPERTY(int oldQuestProgress READ OldQuestProgress WRITE SetOldQuestProgress)
  Q_PROPERTY(int newQuestProgress READ NewQuestProgress WRITE SetNewQuestProgress)
  Q_PROPERTY(int questMaxProgress READ QuestMaxProgress WRITE SetQuestMaxProgress)
  Q_PROPERTY(int currentStreakPoints READ CurrentStreakPoints WRITE SetCurrentStreakPoints)
  /// A cheat of this button runs, or a production build is refusing one.
  Q_PROPERTY(bool busy READ IsBusy NOTIFY busyChanged)

 public:
  /// How long a production build keeps the buttons off before it refuses.
  static constexpr double kRefusalSeconds = 1;

  bool hideIfPointsAnimationDoesNotExist = true;
  bool useRealLevelComplete = true;

  QQmlListProperty<AbstractButton> ButtonsToDisable();
  int NumLevelCompletes() const { return _numLevelCompletes; }
  void SetNumLevelCompletes(int count) { _numLevelCompletes = std::max(count, 1); }
  int CelebrationLevel() const { return _fake.celebrationLevel; }
  void SetCelebrationLevel(int level) { _fake.celebrationLevel = std::clamp(level, 1, 3); }
  int TierLevel() const { return _fake.streakTierLevel; }
  void SetTierLevel(int tier) { _fake.streakTierLevel = std::clamp(tier, 0, 4); }
  int FakePointAmount() const { return _fake.fakePointsAwarded; }
  void SetFakePointAmount(int points) { _fake.fakePointsAwarded = std::max(points, 1); }
  int OldQuestProgress() const { return _fake.oldQuestProgress; }
  void SetOldQuestProgress(int progress) { _fake.oldQuestProgress = std::max(progress, 0); }
  int NewQuestProgress() const { return _fake.newQuestProgress; }
  void SetNewQuestProgress(int progress) { _fake.newQuestProgress = std::max(progress, 0); }
  int QuestMaxProgress() const { return _fake.questMaxProgress; }
  void SetQuestMaxProgress(int progress) { _fake.questMaxProgress = std::max(progress, 1); }
  int CurrentStreakPoints() const { return _fake.currentStreakPoints; }
  void SetCurrentStreakPoints(int points) { _fake.currentStreakPoints = std::max(points, 0); }
  bool IsBusy() const { return _busy; }

  /// Every listed button that still exists takes presses or ignores them.
  void SetButtonsEnabled(bool value);

  Q_INVOKABLE void OnPressed();

 signals:
  void busyChanged();
  /// A cheat of this button has ended, however it went.
  void finished();

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  Task<> Press();
  Task<> RunCheat();

  QList<QPointer<AbstractButton>> _buttonsToDisable;
  int _numLevelCompletes = 1;
  ZorvoSdkCheats::FakeLevel _fake{.celebrationLevel = 1, .streakTierLevel = 0};
  bool _busy = false;
};
