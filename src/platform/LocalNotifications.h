// The system's local notifications: one channel, notifications scheduled for a moment, the app's badge, and the
// notification whose tap opened the app.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "engine/tasks/Task.h"
#include "platform/Service.h"

/// Main thread only. The tasks complete in a later frame, never inside the call.
class LocalNotifications : public Service<LocalNotifications> {
 public:
  struct Channel {
    QString id;
    QString name;
    QString description;
  };

  struct Notification {
    /// The app's own kind of notification; a tap reports it back.
    int identifier = 0;
    QString title;
    QString text;
    int badge = 0;
    /// Handed back when the notification is tapped; empty for none.
    QString data;
    /// Local time. A moment in the past shows the notification at once.
    QDateTime fireTime;
  };

  /// The notification that the player last tapped, as the system remembers it for the process it started.
  struct Response {
    std::optional<int> identifier;
    QString data;
  };

  virtual void Initialize(const Channel& channel) = 0;
  /// Takes the app's notifications off the tray.
  virtual void CancelAllDelivered() = 0;
  /// Forgets the notifications that have not been shown yet.
  virtual void CancelAllScheduled() = 0;
  virtual void ClearBadge() = 0;
  /// Shown once, when the app first asks; later requests answer at once with the player's choice.
  virtual Task<bool> RequestPermissionAsync() = 0;
  /// None when the app was not started by a tap on one of its notifications.
  virtual Task<std::optional<Response>> LastRespondedNotificationAsync() = 0;
  /// Shown once, at its time, also when the app is no longer running then. It replaces a notification of the same
  /// identifier that is still to come.
  virtual void Schedule(const Notification& notification) = 0;
};
