/*
 * Closes the centre found through the event's arguments and waits for that before answering true.
 * Without a centre the answer is true at once; an exception from Close goes on to the caller.
 */
#include "messaging/notification_center/CloseNotificationCenterHandler.h"

#include "messaging/notification_center/NotificationCenterManager.h"

Task<bool> CloseNotificationCenterHandler::HandleAction(DeepLinkInfo, EventArgsPtr args) {
  if (NotificationCenterManager* centre = NotificationCenterOf(args)) co_await centre->Close();
  co_return true;
}

Task<bool> CloseNotificationCenterHandler::HandleAction(QString, Json,
                                                        std::shared_ptr<const NotificationCenterArgs> args) {
  if (NotificationCenterManager* centre = NotificationCenterOf(args)) co_await centre->Close();
  co_return true;
}

#include "moc_CloseNotificationCenterHandler.cpp"
