// Takes a tapped notification that names no action, so that opening the app from it is not reported as unhandled.
#pragma once

#include <QQmlEngine>

#include "messaging/push_actions/NotificationActionHandler.h"

class EmptyActionHandler : public NotificationActionHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString Action() const override { return {}; }
  Task<bool> HandleAction(NotificationEventData, EventArgsPtr) override { co_return true; }
};
