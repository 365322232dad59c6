// The notification centre page's "openStreakWindow": closes the centre and opens the streak window in its place.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "framework/logging/ULogPrefixer.h"
#include "messaging/notification_center/NotificationCenterBaseHandler.h"

class NotificationCenterManager;

class OpenStreakWindowFromNcHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  QString ActionName() const override { return "openStreakWindow"; }
  /// Not offered as a link: answers false, so that the chain goes on.
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  /// Answers true whatever happens, once the window has been asked for.
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;

 private:
  static Task<> CloseCentreAndOpen(QPointer<NotificationCenterManager> centre);

  static inline const ULogPrefixer _log = ULogPrefixer::Get("OpenStreakWindowFromNcHandler");
};
