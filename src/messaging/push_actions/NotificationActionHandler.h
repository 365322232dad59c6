// The base of the notification chain's handlers that carry out the action which a tapped notification names.
#pragma once

#include "messaging/chains/NotificationEventProcessorConfig.h"

class NotificationActionHandler : public NotificationEventHandler {
 public:
  /// Takes a launch whose action is exactly `Action`: same letter case, and the empty action only for "".
  Task<bool> Handle(NotificationEventData data, EventArgsPtr args) override;

  virtual Task<bool> HandleAction(NotificationEventData data, EventArgsPtr args) = 0;
  virtual QString Action() const = 0;
};
