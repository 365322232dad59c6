/*
 * Gives the chain's page-message code one log prefixer, made on the first call.
 */
#include "messaging/chains/NotificationCenterEventProcessorConfig.h"

const ULogPrefixer& NotificationCenterEventProcessorConfig::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<NotificationCenterEventProcessorConfig>();
  return log;
}

#include "moc_NotificationCenterEventProcessorConfig.cpp"
