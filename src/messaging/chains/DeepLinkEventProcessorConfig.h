// The chain that every link from outside the app passes, one at a time, from the link router.
#pragma once

#include <QQmlEngine>

#include "messaging/chains/BaseEventProcessorConfig.h"
#include "messaging/links/DeepLinkInfo.h"

using DeepLinkEventHandler = SequentialEventHandler<DeepLinkInfo>;

/// Its asset puts the test-loop filter first and the opener of other apps' links last, which takes every link.
class DeepLinkEventProcessorConfig
    : public BaseEventProcessorConfig<DeepLinkInfo, DeepLinkEventHandler, DeepLinkEventProcessorConfig> {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QQmlListProperty<QObject> handlers READ HandlerList)
  Q_PROPERTY(bool reportUnhandledEvent READ ReportsUnhandledEvent WRITE SetReportUnhandledEvent)

 public:
  static constexpr auto kResourceLocation = "Event Config/Deep Link Event Processor Config";

  QString ProcessorDescription() const override { return "DeepLinkEventProcessor"; }
  QString GetEventDescription(const DeepLinkInfo& link) const override { return link.ToLogString(); }
};
