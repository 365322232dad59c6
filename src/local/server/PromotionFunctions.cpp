// What the dashboard advertises of the maker's other games: the feed of banners and clips, and the promotional card
// of each placement. Both answer from the settings; a file there is named by its path under the media route.
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

/// Replaces "file" and "videofile" by the "url" and "videourl" of that file, in place and order; everything else,
/// an odd entry included, goes out as the settings have it.
Json WithUrls(const Json& value, const ServerContext& server) {
  if (value.is_array()) {
    Json items = Json::array();
    for (const Json& item : value) items.push_back(WithUrls(item, server));
    return items;
  }
  if (!value.is_object()) return value;
  Json object = Json::object();
  for (const auto& [key, item] : value.items()) {
    const bool isFile = (key == "file" || key == "videofile") && item.is_string();
    if (!isFile) {
      object[key] = WithUrls(item, server);
      continue;
    }
    const auto path = QString::fromStdString(item.get<std::string>());
    object[key == "file" ? "url" : "videourl"] = Utf8(server.baseUrl + "/media/" + path);
  }
  return object;
}

Json CrossPromote(const FunctionCall& call) {
  return WithUrls(call.server.settings.At("crossPromotion"), call.server);
}

/// An empty answer means that there is nothing to promote at that placement.
Json PromotionalCard(const FunctionCall& call) {
  const QString placement = TextField(call, "placement");
  if (placement.isEmpty()) throw FunctionFailure("INVALID_ARGUMENT", "placement is required");
  const Json& cards = call.server.settings.At("promotionalCards");
  const auto card = cards.find(placement.toStdString());
  return card == cards.end() ? Json::object() : WithUrls(*card, call.server);
}

}  // namespace

void AddPromotionFunctions(FunctionTable& table) {
  table["xPromote_V2"] = {.needsUser = true, .run = CrossPromote};
  table["getPolaroid_V3"] = {.needsUser = true, .run = PromotionalCard};
}

}  // namespace ServerFunctions
