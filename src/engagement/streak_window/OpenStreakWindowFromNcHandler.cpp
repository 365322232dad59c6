/*
 * Turns a message from the notification centre's page into an open streak window. The centre is
 * closed first, then the shared opening in Common runs, and failures of either step end in the
 * log.
 */
#include "engagement/streak_window/OpenStreakWindowFromNcHandler.h"

#include "engagement/streak_window/Common.h"
#include "messaging/notification_center/NotificationCenterManager.h"

Task<bool> OpenStreakWindowFromNcHandler::HandleAction(DeepLinkInfo, EventArgsPtr) {
  co_return false;
}

Task<bool> OpenStreakWindowFromNcHandler::HandleAction(QString, Json,
                                                       std::shared_ptr<const NotificationCenterArgs> args) {
  // Settled hands a failure back as a value instead of throwing, so the answer below is reached in
  // both cases.
  const auto opened = co_await CloseCentreAndOpen(NotificationCenterOf(args)).Settled();
  if (opened.Failed()) _log.Log(opened.Failure(), "HandleAction", false, true);
  co_return true;
}

Task<> OpenStreakWindowFromNcHandler::CloseCentreAndOpen(QPointer<NotificationCenterManager> centre) {
  // The window closes itself while the centre shows.
  if (centre) {
    _log.LogVerbose("closing notification center");
    // Awaited, so the opening does not start while the centre is still closing.
    co_await centre->Close();
  }
  _log.Log("opening streak window from nc");
  co_await Common::OpenStreakWindowAsync();
  _log.Log("success");
}

#include "moc_OpenStreakWindowFromNcHandler.cpp"
