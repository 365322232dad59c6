/*
 * Serves the action both as a deep link and as a page message: either form finds the notification
 * centre through its arguments, waits for the reload to end and answers true.
 */
#include "messaging/notification_center/ReloadNotificationHandler.h"

#include "framework/logging/ULogPrefixer.h"
#include "messaging/notification_center/NotificationCenterManager.h"

namespace {

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<ReloadNotificationHandler>();
  return log;
}

}  // namespace

Task<bool> ReloadNotificationHandler::HandleAction(DeepLinkInfo, EventArgsPtr args) {
  if (NotificationCenterManager* centre = NotificationCenterOf(args)) {
    Log().LogVerbose("received reload command, reloading notification center");
    co_await centre->Reload();
  }
  // Reached without a centre as well: there is nothing to reload then, and the action still counts
  // as handled.
  co_return true;
}

Task<bool> ReloadNotificationHandler::HandleAction(QString, Json, std::shared_ptr<const NotificationCenterArgs> args) {
  if (NotificationCenterManager* centre = NotificationCenterOf(args)) {
    Log().LogVerbose("received reload command, reloading notification center");
    co_await centre->Reload();
  }
  co_return true;
}

#include "moc_ReloadNotificationHandler.cpp"
