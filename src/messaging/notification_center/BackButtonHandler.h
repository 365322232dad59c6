// The page's "setBackButton": shows or hides the centre's back button, and says where it leads.
#pragma once

#include <QQmlEngine>

#include "messaging/notification_center/NotificationCenterBaseHandler.h"

class BackButtonHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString ActionName() const override { return "setBackButton"; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;
};
