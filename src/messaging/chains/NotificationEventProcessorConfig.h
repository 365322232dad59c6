// The chain that launches by a notification pass, one at a time across the whole app.
#pragma once

#include <QQmlEngine>

#include "engine/tasks/AsyncLock.h"
#include "messaging/chains/BaseEventProcessorConfig.h"
#include "messaging/chains/NotificationEventData.h"

using NotificationEventHandler = SequentialEventHandler<NotificationEventData>;

class NotificationEventProcessorConfig
    : public BaseEventProcessorConfig<NotificationEventData, NotificationEventHandler,
                                      NotificationEventProcessorConfig> {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QQmlListProperty<QObject> handlers READ HandlerList)
  Q_PROPERTY(bool reportUnhandledEvent READ ReportsUnhandledEvent WRITE SetReportUnhandledEvent)

 public:
  static constexpr auto kResourceLocation = "Event Config/Notification Event Processor Config";

  /// The next event waits while a handler of this one waits, for instance for a window that it opened to close. A walk
  /// whose coroutine goes gives its place up.
  static inline AsyncLock HandleSemaphore;

  Task<bool> Handle(NotificationEventData data, EventArgsPtr args, bool ignoreErrorReportFlag) override;
  QString ProcessorDescription() const override { return "NotificationEventProcessorConfig"; }
  QString GetEventDescription(const NotificationEventData& event) const override;
};
