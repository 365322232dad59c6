// Whether a cash-out is possible now, what it needs, and the player's last cash-out.
#pragma once

#include "backend/functions/CallableResult.h"

class UserCashoutConfig {
 public:
  static std::shared_ptr<const UserCashoutConfig> From(const std::optional<CallableResult>& result);
};
