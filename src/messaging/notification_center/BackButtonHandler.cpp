/*
 * Sets the back button from a page's message, in two steps: first "visible", then
 * "redirectToDashboard". A missing centre or a bad "visible" ends the work before the second key
 * is looked at. The message form answers true even then, while the link form does nothing and
 * answers false.
 */
#include "messaging/notification_center/BackButtonHandler.h"

#include "framework/logging/ULogPrefixer.h"
#include "messaging/notification_center/NotificationCenterManager.h"

namespace {

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<BackButtonHandler>();
  return log;
}

QString TrueFalse(bool value) {
  return value ? "True" : "False";
}

}  // namespace

Task<bool> BackButtonHandler::HandleAction(DeepLinkInfo, EventArgsPtr) {
  co_return false;
}

Task<bool> BackButtonHandler::HandleAction(QString, Json message, std::shared_ptr<const NotificationCenterArgs> args) {
  NotificationCenterManager* centre = NotificationCenterOf(args);
  const auto visible = message.find("visible");
  if (!centre) {
    Log().LogWarning("notification center no longer exists");
  } else if (visible == message.end()) {
    Log().LogError("missing 'visible' key");
  } else if (!visible->is_boolean()) {
    Log().LogError("have visible key, but it is the wrong type");
  } else {
    // Applied before the second key is checked, so {"visible": true} alone shows the button, logs
    // an error and leaves the path unchanged.
    centre->SetBackButtonVisibility(visible->get<bool>());
    Log().LogVerbose("setting back button visibility to " + TrueFalse(visible->get<bool>()));
    const auto redirect = message.find("redirectToDashboard");
    if (redirect == message.end()) {
      Log().LogError("missing 'redirectToDashboard' key");
    } else if (!redirect->is_boolean()) {
      Log().LogError("have redirectToDashboard key, but it is the wrong type");
    } else {
      centre->SetBackButtonPath(redirect->get<bool>());
      Log().LogVerbose("setting back button redirectToDashboard to " + TrueFalse(redirect->get<bool>()));
    }
  }
  co_return true;
}

#include "moc_BackButtonHandler.cpp"
