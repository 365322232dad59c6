keltrum_sources(
  CashOut
)
