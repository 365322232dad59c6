// The keys under which the streak programme's templates are registered, and the files that a tier's key loads.
#pragma once

#include <QString>

#include <array>

namespace StreakTemplates {

inline constexpr int kTierCount = 5;

/// "streak/badges/tier-0" and so on.
inline QString BadgeOfTier(int tier) {
  return QStringLiteral("streak/badges/tier-%1").arg(tier);
}
inline constexpr auto kDefaultBadge = "streak/badges/default";

/// "streak/mascots/tier-0" and so on: the mascot on the tier's backdrop.
inline QString MascotOfTier(int tier) {
  return QStringLiteral("streak/mascots/tier-%1").arg(tier);
}
inline constexpr auto kDefaultMascot = "streak/mascots/default";

/// The dashboard's streak panel.
inline constexpr auto kPanel = "streak/panel";
/// The game scene's streak panel with its hovering coin, and its quest pop-up.
inline constexpr auto kPointAnimation = "streak/point-animation";
inline constexpr auto kQuestProgressAnimation = "streak/quest-progress-animation";
/// The streak window, which a window loader makes on request.
inline constexpr auto kWindow = "streak/window";

/// Over the streak window: the information on every tier, and the celebration of a kept day.
inline constexpr auto kInfoWindow = "streak/info-window";
inline constexpr auto kKeptStreakPopup = "streak/kept-streak-popup";

}  // namespace StreakTemplates
