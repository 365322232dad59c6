/*
 * Gives the texts of the kinds that can be scheduled and checks raw numbers against the enum
 * through Qt's meta-object data.
 */
#include "messaging/notifications/NotificationId.h"

#include <QMetaEnum>

namespace LocalNotificationLookup {

std::optional<Texts> Find(NotificationId which) {
  switch (which) {
    case NotificationId::ComePlayAgain: return Texts{"👑 Come play again!", "We miss you!"};
    case NotificationId::PartyPowerRefilled:
      return Texts{"🎉 Party Power refilled!", "Come back to play and win MORE Zorvo Points! 🥳"};
    case NotificationId::CashOutAvailable:
      return Texts{"👑 Cash out available!", "You can now cash out your Zorvo Points again!"};
    case NotificationId::Test: return Texts{"Test Title", "Test Body"};
    // Named instead of left to a `default`, so that a compiler which warns of unhandled enum
    // values points here when a kind is added.
    case NotificationId::RemoteNotification:
    case NotificationId::Uninitialized: return std::nullopt;
  }
  return std::nullopt;
}

bool IsDefined(qint32 value) {
  // True for 2 and false for 4; 500 and 1000 count as defined too, although `Find` has no texts
  // for them.
  return QMetaEnum::fromType<NotificationId>().valueToKey(value) != nullptr;
}

}  // namespace LocalNotificationLookup

#include "moc_NotificationId.cpp"
