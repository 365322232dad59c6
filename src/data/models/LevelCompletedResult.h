// What the server says a finished game earned, with the reward configuration after it.
#pragma once

#include "data/models/UserRewardConfig.h"

class LevelCompletedResult {
 public:
  static std::shared_ptr<LevelCompletedResult> From(const std::optional<Auth::UserSnapshot>& requestingUser,
                                                    const std::optional<CallableResult>& result);

  std::shared_ptr<UserRewardConfig> RewardConfig() const;
  bool EarnedLoyaltyPoints() const;
  bool HasEarnedPeriodMax() const;
  int PointsAwarded() const;
};
