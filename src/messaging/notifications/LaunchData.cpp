/*
 * Builds launch records from a raw identifier and writes them out as text.
 */
#include "messaging/notifications/LaunchData.h"

#include "engine/core/Text.h"

LaunchData LaunchData::Create(std::optional<qint32> identifier, QString data, Payload payload) {
  // An identifier of 2 gives `PartyPowerRefilled`; 7, or none at all, gives `RemoteNotification`.
  // The cast therefore never sees an undeclared number.
  const bool isOwnKind = identifier && LocalNotificationLookup::IsDefined(*identifier);
  const NotificationId id = isOwnKind ? static_cast<NotificationId>(*identifier) : NotificationId::RemoteNotification;
  return {id, std::move(data), std::move(payload)};
}

QString LaunchData::ToString() const {
  QString text = "LaunchData:\n  ID: " + EnumName(_id) + "\n  Data: " + _data + "\n  Payload:\n";
  for (const auto& [key, value] : *_payload) text += "    " + key + " = " + value + "\n";
  return text;
}
