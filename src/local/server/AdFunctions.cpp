// The game's ad unit ids, which the app needs before anybody has signed in.
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"

namespace ServerFunctions {
namespace {

/// The same ids as the reward configuration's "adUnitIdList": both come from the setting "adUnits".
nlohmann::ordered_json GameAdUnitIdList(const FunctionCall& call) {
  return call.server.settings.At("adUnits");
}

}  // namespace

void AddAdFunctions(FunctionTable& table) {
  table["getGameAdUnitIdList"] = {.needsUser = false, .run = GameAdUnitIdList};
}

}  // namespace ServerFunctions
