// The page's "reload": loads the centre's home page again.
#pragma once

#include <QQmlEngine>

#include "messaging/notification_center/NotificationCenterBaseHandler.h"

// Overloads `HandleAction` by what carries the request, a deep link or a message of the page; both
// forms share the one name and do the same work.
class ReloadNotificationHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString ActionName() const override { return "reload"; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;
};
