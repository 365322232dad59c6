// The chain that the referral page's messages pass, one handler a referral action.
#pragma once

#include <QQmlEngine>

#include "messaging/chains/PageMessageProcessorConfig.h"
#include "messaging/referral/ReferralBaseHandler.h"

// `HandleJsMessage` passes each referral handler the raw text, the parsed message and the same
// shared `ReferralArgs`, and stops at the first that answers true.
class ReferralEventProcessorConfig
    : public PageMessageProcessorConfig<ReferralBaseHandler, ReferralArgs, ReferralEventProcessorConfig> {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QQmlListProperty<QObject> handlers READ HandlerList)
  Q_PROPERTY(bool reportUnhandledEvent READ ReportsUnhandledEvent WRITE SetReportUnhandledEvent)

 public:
  // The resource path of the chain's asset.
  static constexpr auto kResourceLocation = "Event Config/Referral Event Processor Config";

  // Called by the base template as `TSealed::Log()`, hence static and public.
  static const ULogPrefixer& Log();

  QString ProcessorDescription() const override { return "ReferralEventProcessor"; }
};
