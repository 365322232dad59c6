keltrum_sources(
  b3/B3Wallet

  streak_loaders/StreakLoader
)
