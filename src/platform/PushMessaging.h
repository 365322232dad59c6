// The hosted push-messaging service: this installation's registration token, and the messages sent to it.
#pragma once

#include <QString>

#include <map>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "platform/Service.h"

/// Main thread only.
class PushMessaging : public Service<PushMessaging> {
 public:
  struct RemoteMessage {
    QString messageId;
    /// As sent, with the service's own keys ("google.", "gcm.") among them.
    std::map<QString, QString> data;
  };

  /// Raised whenever the service issues or renews the token.
  Event<QString> TokenReceived;
  /// Raised for each message that reaches the running app. The service keeps the message that started the app, and
  /// raises it in the frame after the first listener has subscribed.
  Event<const RemoteMessage&> MessageReceived;

  virtual void SetTokenRegistrationOnInitEnabled(bool isEnabled) = 0;
  virtual Task<QString> GetTokenAsync() = 0;
};
