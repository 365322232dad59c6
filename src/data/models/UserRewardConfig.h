// The signed-in player's reward state as the server last reported it.
#pragma once

#include "backend/auth/UserSnapshot.h"
#include "backend/functions/CallableResult.h"

class UserRewardConfig {
 public:
  /// Throws for a malformed answer; never returns a partial configuration.
  static std::shared_ptr<UserRewardConfig> From(const std::optional<Auth::UserSnapshot>& requestingUser,
                                                const std::optional<CallableResult>& result);

  const Auth::UserSnapshot& User() const;
  int ZorvoPoints() const;
  void SetZorvoPoints(int points);
  float Multiplier() const;
};
