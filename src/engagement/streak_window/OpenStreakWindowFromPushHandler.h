// The push action "openStreakWindow": opens the streak window once no loading screen is up.
#pragma once

#include <QQmlEngine>

#include "framework/logging/ULogPrefixer.h"
#include "messaging/push_actions/NotificationActionHandler.h"

class OpenStreakWindowFromPushHandler : public NotificationActionHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString Action() const override { return "openStreakWindow"; }
  /// Answers true whatever happens, once the window has been asked for.
  Task<bool> HandleAction(NotificationEventData data, EventArgsPtr args) override;

 private:
  static Task<> Open();

  static inline const ULogPrefixer _log = ULogPrefixer::Get("OpenStreakWindowFromPushHandler");
};
