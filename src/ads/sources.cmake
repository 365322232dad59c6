keltrum_sources(
  config/AdUnitConfig
  controllers/AdType
  mediator/AdCycle
  quality/AdQualityMediator
)
