keltrum_sources(
  b3/B3Wallet
)
