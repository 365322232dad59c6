/*
 * Answers a push action by running the shared opening in Common and logging its failure.
 */
#include "engagement/streak_window/OpenStreakWindowFromPushHandler.h"

#include "engagement/streak_window/Common.h"

Task<bool> OpenStreakWindowFromPushHandler::HandleAction(NotificationEventData, EventArgsPtr) {
  // Settled keeps an exception, such as the one for a missing loader, from leaving the handler.
  const auto opened = co_await Open().Settled();
  if (opened.Failed()) _log.Log(opened.Failure(), "OpenStreakFromPush", false, true);
  co_return true;
}

Task<> OpenStreakWindowFromPushHandler::Open() {
  _log.Log("opening streak window from push notification");
  co_await Common::OpenStreakWindowAsync();
  _log.Log("success");
}

#include "moc_OpenStreakWindowFromPushHandler.cpp"
