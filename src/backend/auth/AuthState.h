// The static state of `Auth`, shared by the files that implement it.
#pragma once

#include "backend/auth/ProxyUser.h"
#include "engine/tasks/Wait.h"

struct Auth::State {
  UserIdentityEvent identityChanged;
  ULogPrefixer log = ULogPrefixer::Get("Auth");
  AuthService* auth = nullptr;
  ProxyUser user;
  /// One slot, not re-entrant.
  AsyncLock signInSemaphore;
  /// Held for good once sign-in is turned off.
  std::optional<Registration> disabledSignInHold;
  bool authReady = false;
  bool disableSignIn = false;
  bool suppressIdentityEvents = false;
  std::optional<UserSnapshot> lastIdentitySnapshot;
  double startTimeInSubstate = 0;
  Substate currentSubstate = Substate::Uninitialized;
};
