// What the server says a finished game earned, with the reward configuration after it.
#pragma once

#include "data/models/UserRewardConfig.h"

/// Immutable apart from `SetEarnedLoyaltyPoints`, which nothing calls in normal play.
class LevelCompletedResult {
 public:
  /// Throws for a malformed answer, and for one whose reward configuration is malformed.
  static std::shared_ptr<LevelCompletedResult> From(const std::optional<Auth::UserSnapshot>& requestingUser,
                                                    const std::optional<CallableResult>& result);

  std::shared_ptr<UserRewardConfig> RewardConfig() const;
  /// Whether the game earned any points.
  bool EarnedLoyaltyPoints() const;
  void SetEarnedLoyaltyPoints(bool earned) { _earnedLoyaltyPoints = earned; }
  /// This game reached the reward period's maximum.
  bool HasEarnedPeriodMax() const;
  /// The celebration that the reward display plays.
  int CelebrationLevel() const { return _celebrationLevel; }
  int PointsAwarded() const;
  int StreakPointsAwarded() const { return _streakPointsAwarded; }
  double B3Awarded() const { return _b3Awarded; }
  double B3Balance() const { return _b3Balance; }

  /// For log lines.
  QString ToString() const;

 private:
  LevelCompletedResult() = default;

  std::shared_ptr<UserRewardConfig> _rewardConfig;
  bool _earnedLoyaltyPoints = false;
  bool _hasEarnedPeriodMax = false;
  int _celebrationLevel = 0;
  int _pointsAwarded = 0;
  int _streakPointsAwarded = 0;
  double _b3Awarded = 0;
  double _b3Balance = 0;
};
