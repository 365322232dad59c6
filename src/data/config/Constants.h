// Names and facts that several features share.
#pragma once

#include <QStringList>

namespace Constants::Templates {

inline constexpr auto ALERT = "Prefabs/Alert";

}  // namespace Constants::Templates

namespace Constants::Prefs {

/// Games won on this device.
inline constexpr auto kNumWins = "NumWins";
/// Games won or lost since the player last left for the dashboard.
inline constexpr auto kPlaySession = "PlaySession";

/// True throughout the very first run of an installation.
bool IsFirstRun();
/// Once, before the first scene.
void SetFirstRunValue();

}  // namespace Constants::Prefs

namespace Constants::GameUnique::APP_BUNDLE_ID {

inline constexpr auto KELTRUM_SOLITAIRE_ANDROID = "com.tembrix.keltrumsolitaire";

/// Every app of the maker.
const QStringList& ALL_BUNDLE_IDS();
/// The running app, compared without regard to case.
bool IsSelf(const QString& bundleId);

}  // namespace Constants::GameUnique::APP_BUNDLE_ID
