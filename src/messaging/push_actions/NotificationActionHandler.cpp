/*
 * Declines a launch that names another action; otherwise passes on the answer of `HandleAction`
 * unchanged.
 */
#include "messaging/push_actions/NotificationActionHandler.h"

Task<bool> NotificationActionHandler::Handle(NotificationEventData data, EventArgsPtr args) {
  if (data.Action() != Action()) co_return false;
  co_return co_await HandleAction(std::move(data), std::move(args));
}
