// Level results and configurations for the reward display's tests, made from the full reward configuration.
#pragma once

#include "data/models/Answers.h"
#include "data/models/LevelCompletedResult.h"

namespace RewardResults {

/// The full configuration with these entries put in.
inline Json ConfigAnswer(const Json& patch) {
  Json data = Answers::FullRewardConfig();
  data.update(patch);
  return data;
}

inline std::shared_ptr<UserRewardConfig> Config(const Json& patch) {
  return UserRewardConfig::From(Auth::UserSnapshot::Guest(), Answers::Answer(ConfigAnswer(patch)));
}

inline std::shared_ptr<LevelCompletedResult> Result(const Json& patch) {
  return LevelCompletedResult::From(Auth::UserSnapshot::Guest(), Answers::Answer(ConfigAnswer(patch)));
}

/// A game that earned `points`, after which the player has `partyPower` of `maxPartyPower` left.
inline std::shared_ptr<LevelCompletedResult> Result(int points, int partyPower, int maxPartyPower) {
  return Result({{"pointsAwarded", points}, {"partyPower", partyPower}, {"maxPartyPower", maxPartyPower}});
}

}  // namespace RewardResults
