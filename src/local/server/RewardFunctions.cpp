// The player's reward configuration, and the report of each finished game.
#include "local/server/Rewards.h"
#include "local/server/ServerFunctions.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

Json UserRewardConfig(const FunctionCall& call) {
  return Rewards(call.server).ConfigurationOf(call.User());
}

Json LevelComplete(const FunctionCall& call) {
  std::optional<std::int64_t> requested;
  if (const auto points = call.data.find("earnedZorvoPoints"); points != call.data.end()) {
    // is_number_integer refuses 5.0, "5" and null. A number of 2^63 or more turns negative in the
    // conversion to int64 and is refused too.
    if (!points->is_number_integer() || points->get<std::int64_t>() < 0) {
      throw FunctionFailure("INVALID_ARGUMENT", "earnedZorvoPoints must be a whole number of 0 or more");
    }
    requested = points->get<std::int64_t>();
  }
  // An absent field leaves `requested` empty, which allows the full quoted reward, whereas a 0
  // caps the award at nothing.
  return Rewards(call.server).CompleteLevel(call.User(), requested);
}

}  // namespace

void AddRewardFunctions(FunctionTable& table) {
  // Both functions call call.User(), so both entries set needsUser.
  table["zorvosdk-userRewardConfig"] = {.needsUser = true, .run = UserRewardConfig};
  table["zorvosdk-levelComplete"] = {.needsUser = true, .run = LevelComplete};
}

}  // namespace ServerFunctions
