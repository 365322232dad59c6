// The chain that the notification centre's page messages and links pass, one handler a page action.
#pragma once

#include <QQmlEngine>

#include "messaging/chains/PageMessageProcessorConfig.h"
#include "messaging/notification_center/NotificationCenterBaseHandler.h"

// Links enter through the inherited `Handle`, page messages through `HandleJsMessage`; both walk
// the same handlers in the asset's order.
class NotificationCenterEventProcessorConfig
    : public PageMessageProcessorConfig<NotificationCenterBaseHandler, NotificationCenterArgs,
                                        NotificationCenterEventProcessorConfig> {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QQmlListProperty<QObject> handlers READ HandlerList)
  Q_PROPERTY(bool reportUnhandledEvent READ ReportsUnhandledEvent WRITE SetReportUnhandledEvent)

 public:
  // The resource path of the chain's asset.
  static constexpr auto kResourceLocation = "Event Config/Notification Center Event Processor Config";

  // The page-message template calls this statically, for messages that it can't parse and for
  // those that nobody took, so it must stay accessible to that base.
  static const ULogPrefixer& Log();

  QString ProcessorDescription() const override { return "NotificationCenterEventProcessor"; }
};
