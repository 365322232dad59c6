/*
 * Waits for an identity change to an account that is not limited, then stores the milestone as
 * reached and fires it.
 */
#include "ads/attribution/SignInTracker.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"

void SignInTracker::OnEventHandlerInitialized() {
  if (!HaveTokenForCurrentGame()) return SetEnabled(false);
  LoadState(_state, "OnEventHandlerInitialized");
  if (_state.hasSignedIn) return SetEnabled(false);
  Auth::IdentityChangedImmediate(_watching, [this](Auth::IProxyUser& user) { UserIdentityChanged(user); });
}

void SignInTracker::UserIdentityChanged(Auth::IProxyUser& user) {
  try {
    // The subscription stays in place, so a guest who signs in later still counts.
    if (user.IsLimitedAccount()) return;
    Trigger();
    SetEnabled(false);
  } catch (...) {
    Log().Log(std::current_exception(), "UserIdentityChanged");
  }
}

void SignInTracker::Trigger() {
  _state.hasSignedIn = true;
  // Stored first, so that a failure in the base call leaves the milestone marked as reached.
  SaveState(_state);
  DownFunnelEvent::Trigger();
}

#include "moc_SignInTracker.cpp"
