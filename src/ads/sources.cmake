keltrum_sources(
  config/AdUnitConfig
)
