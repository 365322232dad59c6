// The game information that web pages receive as query parameters.
#pragma once

#include <QString>

#include <map>
#include <optional>

#include "engine/core/Json.h"

namespace GameInfoDictionary {

using Parameters = std::map<QString, QString>;

/// "appId", "appVersion", "sdkVersion", "gameId" and "platform", then the extra parameters in their order. An extra
/// parameter that repeats one of the five throws `ArgumentError`.
Json GetGameInfo(const std::optional<Parameters>& optionalParameters = {});

}  // namespace GameInfoDictionary
