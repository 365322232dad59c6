// This game's static configuration, chosen once by the running app's bundle identifier.
#pragma once

#include <QString>

#include "framework/FrameworkHooks.h"

/// Main thread only. The first read of any value but the two versions chooses the row; an unknown identifier keeps
/// the defaults and logs an error.
namespace GameConfig {

QString GameName();
/// As the framework is told it, so that every reader agrees on it.
inline bool HasLevels() {
  return FrameworkHooks::Get().levels().hasLevels;
}
int NumLevels();
int LevelOffset();
/// The progress after which a player may be asked for a rating, with and without levels.
int MinRatingLevel();
int MinRatingWins();
QString Publisher();
QString RateURL();
QString TermsURL();
QString DashboardTermsURL();
QString SupportURL();
QString AttributionAppToken();
QString GameIDString();
/// "Android" or "iOS".
QString GamePlatform();
QString IosUrlSuffix();

/// What the framework is told of this game's levels.
FrameworkHooks::Levels Levels();

/// From the SDK's version resource, read afresh each time; a missing or malformed resource throws.
QString SDKversion();
int BuildNumber();

}  // namespace GameConfig
