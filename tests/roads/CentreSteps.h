// What the notification centre's road tests ask of the centre, and the server setting that gives a new player the
// first messages.
#pragma once

#include "engine/core/Json.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "ui/web/WebViewAdapter.h"

namespace CentreSteps {

/// A new player's welcome and gift wait as popups; the third message, the multiplier, is no popup.
inline const Json kFirstMessages = {{"messages", {{"firstMessages", true}}}};

inline NotificationCenterManager& Centre() {
  return *NotificationCenterManager::Instance();
}

/// The centre is open with its page shown, and not closing.
inline bool ShowsItsPage() {
  return NotificationCenterManager::IsCreated() && Centre().IsNotificationCenterVisible() &&
         Centre().WebView()->WebViewVisible() && !Centre().IsClosing();
}

}  // namespace CentreSteps
