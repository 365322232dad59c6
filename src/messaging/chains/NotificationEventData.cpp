/*
 * Settles the event's action once, at construction.
 */
#include "messaging/chains/NotificationEventData.h"

NotificationEventData::NotificationEventData(const LaunchData& launch) : LaunchData(launch) {
  // An "action" that is present but empty still wins over `Data()`.
  const auto action = GetPayload().find("action");
  _action = action != GetPayload().end() ? action->second : Data();
}
