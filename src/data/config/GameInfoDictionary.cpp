/*
 * Builds one JSON object from five entries of the running app and then adds the caller's extra
 * parameters, which may extend those entries but not replace them.
 */
#include "data/config/GameInfoDictionary.h"

#include "data/config/GameConfig.h"
#include "engine/Application.h"
#include "engine/core/Errors.h"

namespace GameInfoDictionary {

Json GetGameInfo(const std::optional<Parameters>& optionalParameters) {
  Json info = {{"appId", Application::Identifier()},
               {"appVersion", Application::Version()},
               {"sdkVersion", GameConfig::SDKversion()},
               {"gameId", GameConfig::GameIDString()},
               {"platform", GameConfig::GamePlatform()}};
  for (const auto& [key, value] : optionalParameters.value_or(Parameters())) {
    // Checked before the write, because `operator[]` would silently replace the existing value.
    if (info.contains(key.toStdString())) {
      throw ArgumentError("An item with the same key has already been added. Key: " + key);
    }
    info[key.toStdString()] = value;
  }
  return info;
}

}  // namespace GameInfoDictionary
