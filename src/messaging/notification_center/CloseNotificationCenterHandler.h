// The page's "close": closes the centre, and answers once it has closed.
#pragma once

#include <QQmlEngine>

#include "messaging/notification_center/NotificationCenterBaseHandler.h"

class CloseNotificationCenterHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString ActionName() const override { return "close"; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;
};
