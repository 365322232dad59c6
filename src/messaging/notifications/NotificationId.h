// The kinds of notification the app knows, and the texts of those it schedules itself.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace NotificationKinds {
Q_NAMESPACE

/// The values travel with each notification and come back when it is tapped, so they never change.
enum class NotificationId : qint32 {
  ComePlayAgain = 1,
  PartyPowerRefilled = 2,
  CashOutAvailable = 3,
  /// The kind of every launch by a pushed message; never scheduled.
  RemoteNotification = 500,
  Test = 999,
  /// A launch record before it is filled; never scheduled.
  Uninitialized = 1000,
};
Q_ENUM_NS(NotificationId)

}  // namespace NotificationKinds

using NotificationKinds::NotificationId;

namespace LocalNotificationLookup {

struct Texts {
  QString title;
  QString body;
};

/// Nothing for a kind that the app cannot schedule.
std::optional<Texts> Find(NotificationId which);

/// Whether `value` is one of the kinds above.
bool IsDefined(qint32 value);

}  // namespace LocalNotificationLookup
