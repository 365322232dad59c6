// The follow of the maker's social pages. The settings, not the request, say what a follow earns.
#include "local/server/Follows.h"
#include "local/server/ServerFunctions.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

Json UserFollowed(const FunctionCall& call) {
  Follows(call.server).Followed(call.User(), TextField(call, "followNetwork"));
  return Json::object();
}

Json UserNotifiedOfFollowReward(const FunctionCall& call) {
  Follows(call.server).Notified(call.User(), TextField(call, "followNetwork"));
  return Json::object();
}

}  // namespace

void AddFollowFunctions(FunctionTable& table) {
  table["userFollowed"] = {.needsUser = true, .run = UserFollowed};
  table["userNotifiedOfFollowReward"] = {.needsUser = true, .run = UserNotifiedOfFollowReward};
}

}  // namespace ServerFunctions
