keltrum_sources(
  attribution/AttributionHandler
  attribution/AttributionHandlerTemplate.qml
  attribution/CashoutTracker
  attribution/CompositeEventTracker
  attribution/DownFunnelEvent
  attribution/DownFunnelEventHandler
  attribution/EventBuffer
  attribution/LevelCompletedTracker
  attribution/MilestoneEvents.qml
  attribution/SignInTracker

  config/AdUnitConfig
  controllers/AdType
  mediator/AdCycle
  quality/AdQualityMediator
)
