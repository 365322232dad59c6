// A launch of the app by a notification: its kind, the data it carried and, for a pushed message, its payload.
#pragma once

#include <QString>

#include <map>
#include <memory>
#include <optional>

#include "messaging/notifications/NotificationId.h"

/// A value. Copies share one payload, which nothing changes.
class LaunchData {
 public:
  using Payload = std::map<QString, QString>;

  /// `Uninitialized`, with empty data and payload.
  LaunchData() = default;

  /// A kind that is missing or not one of the app's own reads as a pushed message.
  static LaunchData Create(std::optional<qint32> identifier, QString data, Payload payload = {});

  NotificationId ID() const { return _id; }
  const QString& Data() const { return _data; }
  const Payload& GetPayload() const { return *_payload; }

  /// One line a field and a line a payload entry, for logs.
  QString ToString() const;

 protected:
  LaunchData(NotificationId id, QString data, Payload payload)
      : _id(id), _data(std::move(data)), _payload(std::make_shared<const Payload>(std::move(payload))) {}

 private:
  NotificationId _id = NotificationId::Uninitialized;
  QString _data;
  std::shared_ptr<const Payload> _payload = std::make_shared<const Payload>();
};
