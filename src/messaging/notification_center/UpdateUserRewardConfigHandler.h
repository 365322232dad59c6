// The page's "updateUserRewardConfig": fetches the reward configuration, so that every display of it refreshes.
#pragma once

#include <QQmlEngine>

#include "messaging/notification_center/NotificationCenterBaseHandler.h"

class UpdateUserRewardConfigHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString ActionName() const override { return "updateUserRewardConfig"; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;
};
