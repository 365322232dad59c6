// Placeholders until the answer models land. Each is replaced by its real definition.
#include "data/models/LevelCompletedResult.h"
#include "data/models/UserCashoutConfig.h"

// Throws an error that carries the name of the enclosing function, "From" for each of the three
// factories, so the message alone does not tell which class was asked.
#define PENDING throw NotImplementedError(__func__)

// Fails whatever it is given, even two empty optionals, and never returns a null pointer that a
// caller might take for an absent configuration.
std::shared_ptr<UserRewardConfig> UserRewardConfig::From(const std::optional<Auth::UserSnapshot>&,
                                                         const std::optional<CallableResult>&) {
  PENDING;
}
const Auth::UserSnapshot& UserRewardConfig::User() const {
  PENDING;
}
int UserRewardConfig::ZorvoPoints() const {
  PENDING;
}
// The new value is dropped and the caller gets the exception.
void UserRewardConfig::SetZorvoPoints(int) {
  PENDING;
}
float UserRewardConfig::Multiplier() const {
  PENDING;
}
std::shared_ptr<LevelCompletedResult> LevelCompletedResult::From(const std::optional<Auth::UserSnapshot>&,
                                                                 const std::optional<CallableResult>&) {
  PENDING;
}
std::shared_ptr<UserRewardConfig> LevelCompletedResult::RewardConfig() const {
  PENDING;
}
bool LevelCompletedResult::EarnedLoyaltyPoints() const {
  PENDING;
}
bool LevelCompletedResult::HasEarnedPeriodMax() const {
  PENDING;
}
int LevelCompletedResult::PointsAwarded() const {
  PENDING;
}
std::shared_ptr<const UserCashoutConfig> UserCashoutConfig::From(const std::optional<CallableResult>&) {
  PENDING;
}
