// The page's "openExternal": hands a link that is not this app's to the system.
#pragma once

#include <QQmlEngine>

#include "messaging/notification_center/NotificationCenterBaseHandler.h"

class OpenExternalLinkHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString ActionName() const override { return "openExternal"; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;
};
