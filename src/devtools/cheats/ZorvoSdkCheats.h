// Developer cheats of staging builds: real level completes through the server, and fake ones that only play the
// reward display with chosen values. Production builds keep the entry points and refuse them.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class ZorvoSdkCheats : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kANIMATION_TIMEOUT_MILLISECONDS = 20000;

  /// The values of a fake level complete.
  struct FakeLevel {
    int celebrationLevel = 3;
    int streakTierLevel = 0;
    int fakePointsAwarded = 1;
    int oldQuestProgress = 0;
    int newQuestProgress = 0;
    int questMaxProgress = 5;
    int currentStreakPoints = 0;
    float multiplier = 1;
  };

  /// Each starts its work and returns at once. Every one that runs ends with `finishedReward`.
  Q_INVOKABLE void RewardUserWithLevelComplete(int howMany);
  Q_INVOKABLE void RewardUserWithFakeLevelComplete(float multiplier);
  Q_INVOKABLE void RewardUserWithFakeLevelCompleteCashoutProgressCanCashOut(float cashoutProgress);
  Q_INVOKABLE void RewardUserWithFakeLevelCompleteCashoutProgressCannotCashOut(float cashoutProgress);
  Q_INVOKABLE void RewardUserWithFakeLevelCompleteCashoutAlreadyFull();

  /// Ends after `howMany` games have been reported to the server and their reward display has played.
  static Task<> RewardUserWithLevelComplete(CancellationToken cancellationToken, int howMany);
  /// Ends after the reward display has played `level`, which reaches nobody else: no server, no other listener.
  static Task<> RewardUserWithFakeLevelComplete(CancellationToken cancellationToken, FakeLevel level);
  /// Ends when the reward display has finished, at the latest after `kANIMATION_TIMEOUT_MILLISECONDS`; at once
  /// without one.
  static Task<> WaitForPointsAnimationToFinishAsync(CancellationToken exit);

 signals:
  void finishedReward();

 private:
  Task<> RewardLevelCompletes(int howMany);
  Task<> RewardFakeLevelComplete(float multiplier);
  Task<> RunRewardLogic(Task<> task);
  /// Raises nothing; ends with `finishedReward` whatever happened.
  Task<> Finish(Task<> task);

  static Task<> FakeLevelCompleteWithPortionCashoutProgress(float previousCashoutPortion, float cashoutProgressPortion,
                                                            bool completedQuest, bool cashoutTimerEnded);
  static void ThrowIfNotPlaying();
  static CancellationToken GetCancellationToken();
  static int GetCelebrationLevel() { return 3; }
  static int GetFakeTierLevel() { return 0; }
  static float GetFakeMultiplier() { return 1.0F; }
};
