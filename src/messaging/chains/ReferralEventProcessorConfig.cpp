/*
 * Supplies the one log prefixer for the chain's page-message walk, made on first use.
 */
#include "messaging/chains/ReferralEventProcessorConfig.h"

const ULogPrefixer& ReferralEventProcessorConfig::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<ReferralEventProcessorConfig>();
  return log;
}

#include "moc_ReferralEventProcessorConfig.cpp"
