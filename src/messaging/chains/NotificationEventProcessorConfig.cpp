/*
 * Runs the shared handler walk for notification launches under one app-wide lock, and words the
 * report of an unhandled one.
 */
#include "messaging/chains/NotificationEventProcessorConfig.h"

#include "engine/core/Text.h"

Task<bool> NotificationEventProcessorConfig::Handle(NotificationEventData data, EventArgsPtr args,
                                                    bool ignoreErrorReportFlag) {
  // `held` lives in the coroutine's frame, so the place is kept until the awaited walk below ends.
  const auto held = co_await HandleSemaphore.Acquire();
  co_return co_await BaseEventProcessorConfig::Handle(std::move(data), std::move(args), ignoreErrorReportFlag);
}

QString NotificationEventProcessorConfig::GetEventDescription(const NotificationEventData& event) const {
  return Format("Notification: {0}; {1}", EnumName(event.ID()), event.Action());
}

#include "moc_NotificationEventProcessorConfig.cpp"
