// A local notification that was asked for before the notifications were ready to schedule it.
#pragma once

#include <QDateTime>
#include <QString>

#include "messaging/notifications/NotificationId.h"

struct ScheduledNotification {
  NotificationId ID;
  /// Local time.
  QDateTime ScheduledTime;
  /// Empty for none.
  QString Data;
};
