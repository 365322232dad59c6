// The centre's own push link, which opens the centre as the plain action does.
#pragma once

#include <QQmlEngine>

#include "messaging/push_actions/OpenNotificationCenterHandler.h"

class OpenNotificationCenterFromPushHandler : public OpenNotificationCenterHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString Action() const override { return "ncPushDeepLink"; }
};
