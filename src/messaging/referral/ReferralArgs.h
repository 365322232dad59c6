// The event arguments of the referral page's messages: they name the referral panel that received them.
#pragma once

#include <QPointer>

#include "engine/scene/Component.h"
#include "messaging/chains/EventArgs.h"

struct ReferralArgs : EventArgs {
  explicit ReferralArgs(Component* referralHandler) : ReferralHandler(referralHandler) {}

  /// Null once that panel is gone.
  QPointer<Component> ReferralHandler;
};
