// The event of the notification chain: a launch by a notification, with the action that its handlers match.
#pragma once

#include "messaging/notifications/LaunchData.h"

class NotificationEventData : public LaunchData {
 public:
  /// The action is the payload's "action" when it has one, else the launch's data.
  explicit NotificationEventData(const LaunchData& launch);

  const QString& Action() const { return _action; }

 private:
  QString _action;
};
