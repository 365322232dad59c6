keltrum_sources(
  config/Constants
  config/GameConfig
)
