/*
 * Starts an app by its bundle id, or opens a fallback address when no launch command can be made.
 * Both forms of HandleAction read the same two keys and share Launch, which reports nothing back,
 * so their answers say only whether the request was taken.
 */
#include "messaging/notification_center/LaunchAppHandler.h"

#include "framework/logging/ULogPrefixer.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/links/DeepLinkManager.h"
#include "messaging/notification_center/PageMessageValues.h"
#include "messaging/notification_center/SafeUrlOpening.h"

namespace {

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<LaunchAppHandler>();
  return log;
}

void Launch(const QString& bundleId, const std::optional<QString>& fallbackUrl) {
  // An empty command is what leads to the fallback; a fallback given along with a launchable app
  // is ignored.
  if (auto command = DeepLinkManager::CreateAppLaunchCommand(bundleId)) {
    Log().Log("Launching app: '" + bundleId + "'");
    command->Execute();
    command->Dispose();
  } else if (fallbackUrl) {
    // Only the logged text has its secrets hidden; the full address is what gets opened.
    Log().Log("Launching fallback url: '" + DeepLinkInfo::HideSecretsIn(*fallbackUrl) + "'");
    SafeUrlOpening::Open(*fallbackUrl, Log());
  } else {
    Log().LogError("App '" + bundleId + "' not installed and no fallback url provided");
  }
}

}  // namespace

Task<bool> LaunchAppHandler::HandleAction(DeepLinkInfo link, EventArgsPtr) {
  const auto bundleId = link.TryGetValue(kBUNDLE_ID_KEY);
  if (!bundleId) {
    Log().LogError("missing bundle id in launch app deep link");
    // A link without the id is answered false, while a page message without it is answered true.
    co_return false;
  }
  Launch(*bundleId, link.TryGetValue(kFALLBACK_URL));
  co_return true;
}

Task<bool> LaunchAppHandler::HandleAction(QString, Json message, std::shared_ptr<const NotificationCenterArgs>) {
  const auto bundleId = PageMessageValues::TextOf(message, kBUNDLE_ID_KEY);
  if (!bundleId) {
    Log().LogError("missing bundle id in launch app deep link");
    co_return true;
  }
  Launch(*bundleId, PageMessageValues::TextOf(message, kFALLBACK_URL));
  co_return true;
}

#include "moc_LaunchAppHandler.cpp"
