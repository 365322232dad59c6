keltrum_sources(
  b3/B3Wallet

  progression/MascotDisplay
  progression/MascotReaction
  progression/KindleMascot.qml
  progression/StreakMascot.qml
  progression/mascots/StreakMascotTier0.qml
  progression/mascots/StreakMascotTier1.qml
  progression/mascots/StreakMascotTier2.qml
  progression/mascots/StreakMascotTier3.qml
  progression/mascots/StreakMascotTier4.qml
  progression/mascots/StreakMascotDefault.qml

  streak_animation/HoveringCoin

  streak_panel/BadgeDisplay
  streak_panel/StreakTemplates
  streak_panel/StreakBadge.qml
  streak_panel/badges/StreakBadgeTier0.qml
  streak_panel/badges/StreakBadgeTier1.qml
  streak_panel/badges/StreakBadgeTier2.qml
  streak_panel/badges/StreakBadgeTier3.qml
  streak_panel/badges/StreakBadgeTier4.qml
  streak_panel/badges/StreakBadgeDefault.qml
)
