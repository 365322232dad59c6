// The hosted push-messaging service: this installation's registration token.
#pragma once

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "platform/Service.h"

/// Main thread only.
class PushMessaging : public Service<PushMessaging> {
 public:
  /// Raised whenever the service issues or renews the token.
  Event<QString> TokenReceived;

  virtual void SetTokenRegistrationOnInitEnabled(bool isEnabled) = 0;
  virtual Task<QString> GetTokenAsync() = 0;
};
