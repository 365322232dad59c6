/*
 * Turns the answer of a finished game's server call into a result object. `From` refuses an absent
 * result or one without data, reads the numbers through `AnswerMap`, and has `UserRewardConfig`
 * parse the same answer for the given user. The accessors and the log text then only read what
 * `From` stored.
 */
#include "data/models/LevelCompletedResult.h"

#include "data/models/AnswerMap.h"
#include "engine/core/Text.h"

std::shared_ptr<LevelCompletedResult> LevelCompletedResult::From(
    const std::optional<Auth::UserSnapshot>& requestingUser, const std::optional<CallableResult>& result) {
  if (!result) throw ArgumentNullError("result");
  if (result->Data.is_null()) throw ArgumentError("LevelCompletedResult::From: result has no data");
  const AnswerMap answer(result->Data);
  const int pointsAwarded = answer.Lenient<int>("pointsAwarded");

  // The constructor is private, so `std::make_shared` could not reach it.
  auto level = std::shared_ptr<LevelCompletedResult>(new LevelCompletedResult());
  // An exception here leaves the caller with no half-filled result.
  level->_rewardConfig = UserRewardConfig::From(requestingUser, result);
  level->_pointsAwarded = pointsAwarded;
  // Derived, not read from the answer. Streak points do not count: 0 points with 5 streak points
  // gives false.
  level->_earnedLoyaltyPoints = pointsAwarded > 0;
  level->_hasEarnedPeriodMax = answer.Lenient<bool>("hasEarnedPeriodMax");
  level->_celebrationLevel = answer.Lenient<int>("celebrationLevel");
  level->_streakPointsAwarded = answer.Lenient<int>("streakPointsAwarded");
  level->_b3Awarded = answer.Lenient<double>("b3Awarded");
  level->_b3Balance = answer.Lenient<double>("b3Balance");
  return level;
}

std::shared_ptr<UserRewardConfig> LevelCompletedResult::RewardConfig() const {
  return _rewardConfig;
}

bool LevelCompletedResult::EarnedLoyaltyPoints() const {
  return _earnedLoyaltyPoints;
}

bool LevelCompletedResult::HasEarnedPeriodMax() const {
  return _hasEarnedPeriodMax;
}

int LevelCompletedResult::PointsAwarded() const {
  return _pointsAwarded;
}

QString LevelCompletedResult::ToString() const {
  return Format(
      "RewardConfig: {0}, EarnedLoyaltyPoints: {1}, HasEarnedPeriodMax: {2}, CelebrationLevel: {3}, "
      "PointsAwarded: {4}, StreakPointsAwarded: {5}",
      _rewardConfig->ToString(), _earnedLoyaltyPoints, _hasEarnedPeriodMax, _celebrationLevel, _pointsAwarded,
      _streakPointsAwarded);
}
