// The catalogue of avatars a player may pick, the same for everybody.
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

Json ListAvatars(const FunctionCall& call) {
  Json categories = Json::array();
  for (const Json& category : call.server.settings.At("avatars")) {
    Json avatars = Json::array();
    for (const Json& avatar : category.at("avatars")) {
      const auto hash = QString::fromStdString(avatar.at("hash").get<std::string>());
      avatars.push_back(
          {{"hash", Utf8(hash)}, {"url", Utf8(call.server.AvatarUrl(hash))}, {"sort", avatar.at("sort")}});
    }
    categories.push_back({{"category", category.at("category")}, {"avatars", std::move(avatars)}});
  }
  return {{"categories", std::move(categories)}};
}

}  // namespace

void AddAvatarFunctions(FunctionTable& table) {
  table["zorvosdk-listAvatars"] = {.needsUser = false, .run = ListAvatars};
}

}  // namespace ServerFunctions
