/*
 * Fetches the user's reward configuration through one routine, whichever way the action arrives,
 * and answers true even when the fetch fails.
 */
#include "messaging/notification_center/UpdateUserRewardConfigHandler.h"

#include "data/user_data/UserDataManager.h"
#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"

namespace {

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<UpdateUserRewardConfigHandler>();
  return log;
}

Task<bool> Update() {
  Log().LogVerbose("updating user reward config");
  // `Settled` turns a failure into a value, so that a failed fetch is logged here instead of being
  // thrown to the caller.
  const auto fetched = co_await UserDataManager::Instance()->GetUserRewardConfig(false).Settled();
  if (!fetched.Succeeded()) ULog::Log(fetched.Failure(), "UpdateURCHandler", false, true);
  co_return true;
}

}  // namespace

Task<bool> UpdateUserRewardConfigHandler::HandleAction(DeepLinkInfo, EventArgsPtr) {
  return Update();
}

Task<bool> UpdateUserRewardConfigHandler::HandleAction(QString, Json, std::shared_ptr<const NotificationCenterArgs>) {
  return Update();
}

#include "moc_UpdateUserRewardConfigHandler.cpp"
