// The event arguments of what the notification centre receives: they name the centre, which its actions act on.
#pragma once

#include <QPointer>

#include "engine/scene/Component.h"
#include "messaging/chains/EventArgs.h"

struct NotificationCenterArgs : EventArgs {
  explicit NotificationCenterArgs(Component* notificationCenter) : NotificationCenter(notificationCenter) {}

  /// Null once that centre is gone.
  QPointer<Component> NotificationCenter;
};
