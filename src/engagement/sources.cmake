keltrum_sources(
  b3/B3Wallet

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
