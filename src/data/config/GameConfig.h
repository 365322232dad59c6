// This game's static configuration.
#pragma once

#include <QString>

#include "engine/Application.h"
#include "framework/FrameworkHooks.h"

namespace GameConfig {

/// Whether the game has numbered levels. Without them, progress is counted in games won.
inline bool HasLevels() {
  return FrameworkHooks::Get().levels().hasLevels;
}

/// The progress after which a player may be asked for a rating, with and without levels.
inline int MinRatingLevel() {
  return 12;
}
inline int MinRatingWins() {
  return 5;
}

inline QString GamePlatform() {
  return Application::Build().isIos ? "iOS" : "Android";
}

/// From the SDK's version resource, read afresh each time; a missing or malformed resource throws.
QString SDKversion();
int BuildNumber();

}  // namespace GameConfig
