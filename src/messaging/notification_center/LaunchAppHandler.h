// The page's "launchApp": starts another installed app of the maker, or opens a fallback address.
#pragma once

#include <QQmlEngine>

#include "messaging/notification_center/NotificationCenterBaseHandler.h"

class LaunchAppHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kBUNDLE_ID_KEY = "bundleId";
  static constexpr auto kFALLBACK_URL = "fallbackUrl";

  QString ActionName() const override { return "launchApp"; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;
};
