// The current user's uid, token and profile, and the identity update that raises `IdentityChanged`.
#include "backend/auth/AuthState.h"
#include "data/identifiers/UserTrackingManager.h"
#include "framework/FrameworkHooks.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/server/BackendUserExtensions.h"
#include "framework/threading/ThreadDetect.h"
#include "platform/Analytics.h"
#include "platform/CrashReporter.h"

namespace {

bool GuestsEnabled() {
  return EnvironmentHelper::IsLimitedAccountEnabled();
}

}  // namespace

Task<> Auth::ProxyUser::EnsureSignedIn() {
  // Waits for start-up and then takes the sign-in lock, so code that holds the lock must not await
  // this or the methods built on it. Shared sign-in is left out, so asking for a uid or token
  // never switches a guest who has a backend user.
  return AttemptToEnsureSignedInAsync(false, false, GuestsEnabled(), false);
}

Task<QString> Auth::ProxyUser::GetUidAsync() {
  ThreadDetect::ThrowIfNotMainThread();
  if (!UserIsSignedInOrCanBeSignedIn()) co_return QString();
  co_return co_await GetUidAsync(true);
}

Task<QString> Auth::ProxyUser::GetUidAsync(bool ensureSignedIn) {
  ThreadDetect::ThrowIfNotMainThread();
  // Passing false skips the sign-in sequence and its lock; a user must then exist already, or the
  // next line throws.
  if (ensureSignedIn) co_await EnsureSignedIn();
  if (!InternalUser()) throw InvalidOperationError("no user available; cannot retrieve Uid");
  // The corrected uid is kept until UpdateCurrentUserAsync replaces it for a new identity or
  // clears it on sign-out.
  if (_uid.isEmpty()) _uid = co_await GetCorrectedUserId();
  if (_uid.isEmpty()) throw InvalidOperationError("no uid available");
  co_return _uid;
}

Task<QString> Auth::ProxyUser::GetIdTokenAsync(bool forceRefresh) {
  ThreadDetect::ThrowIfNotMainThread();
  if (!UserIsSignedInOrCanBeSignedIn()) co_return QString();
  co_await EnsureSignedIn();
  // Read only after EnsureSignedIn, which may have signed in a guest or waited while another
  // operation changed the account.
  const auto user = InternalUser();
  if (!user) throw InvalidOperationError("no user available; cannot retrieve an ID token");
  co_return co_await user->TokenAsync(forceRefresh);
}

Task<> Auth::ProxyUser::ReloadAsync() {
  ThreadDetect::ThrowIfNotMainThread();
  if (!UserIsSignedInOrCanBeSignedIn()) co_return;
  co_await EnsureSignedIn();
  const auto user = InternalUser();
  if (!user) throw InvalidOperationError("no user available; cannot reload");
  co_await user->ReloadAsync();
}

Task<> Auth::ProxyUser::SignOutAsync() {
  // No EnsureSignedIn here: it could create a guest account just to sign it out.
  if (!InternalUser()) co_return;
  S().auth->SignOut();
  // Its auth-state notice is delivered by then.
  co_await Wait::NextFrame();
}

Task<> Auth::ProxyUser::UpdateCurrentUserAsync(IdentityChangedEmitCondition condition) {
  if (!S().authReady) co_return;
  const bool same = IsSame(S().lastIdentitySnapshot);
  // Only IfChanged stops on an unchanged identity; ForceEmit and Suppress carry on and store the
  // snapshot again.
  if (same && condition == IdentityChangedEmitCondition::IfChanged) co_return;
  SetCurrentSubstate(Substate::UpdatingUser);

  const auto user = InternalUser();
  if (!user) {
    _uid.clear();
    Log().LogQueued(GuestsEnabled() ? "user identity is now limited account (signed out)"
                                    : "user identity is now signed out");
  } else if (!same || _uid.isEmpty()) {
    const QString reported = user->UserId();
    if (BackendUserExtensions::HasValidUid(user.get())) {
      _uid = reported;
    } else {
      Log().LogWarningQueued("user might have invalid uid " + reported + "; recovering it from jwt");
      SetCurrentSubstate(Substate::FetchingUid);
      // The token's uid wins over the reported one, which remains the fallback when the token
      // yields none. Reported "a" with "b" in the token gives "b"; with no uid in the token it
      // stays "a".
      const QString jwtUid = (co_await BackendUserExtensions::UserIdFromJwtAsync(user, false)).value_or(reported);
      Log().LogWarningQueued(jwtUid == reported ? "jwt uid matches reported uid"
                                                : "recovered uid " + jwtUid + " from jwt; ignoring: " + reported);
      _uid = jwtUid;
    }
    Log().LogQueued("user identity is now " + _uid);
  }
  // Stored before the event is raised, so an IfChanged update started by a listener finds the same
  // identity and does not raise it again.
  S().lastIdentitySnapshot = Snapshot();

  if (condition == IdentityChangedEmitCondition::Suppress) {
    Log().LogQueued("identity changed event is suppressed");
    co_return;
  }
  Log().LogQueued("setting user id for logging to '" + _uid + "'");
  // Set before listeners run, so what they log or report carries the new uid; after a sign-out it
  // is empty.
  Analytics::Get().SetUserId(_uid);
  CrashReporter::Get().SetUserId(_uid);
  if (user && !_uid.isEmpty()) ReconcileLuid();
  Log().LogQueued("invoking IdentityChanged");
  RaiseIdentityChanged();
}

void Auth::ProxyUser::ReconcileLuid() const {
  // The uid decides and the stored luid follows. For guest "abc_L", a luid of "old_L" becomes
  // "abc_L"; for a standard account any luid is emptied. Signed-out users never get here, so their
  // luid is kept.
  const QString luid = UserTrackingManager::Luid();
  if (IsLimitedAccount()) {
    if (luid == _uid) return;
    Log().LogWarningQueued("luid mismatch; luid '" + luid + "' does not match uid '" + _uid + "'");
    UserTrackingManager::SetLuid(_uid, true);
  } else if (!luid.isEmpty()) {
    Log().LogWarningQueued("in a standard account but luid is not empty ('" + luid + "'); clearing");
    UserTrackingManager::SetLuid({}, true);
  }
}

void Auth::ProxyUser::RaiseIdentityChanged() {
  try {
    S().identityChanged.Raise(*this);
    // Runs after Auth's own listeners, and is skipped when one of them throws. The catch keeps
    // such a failure from reaching the identity update.
    FrameworkHooks::Get().identityChanged.Raise();
  } catch (...) {
    Log().LogError(
        "Unhandled exception in IdentityChanged event. Handlers must catch their own failures, since one that escapes "
        "ends the notification for the handlers after it. " +
        MessageOf(std::current_exception()));
  }
}
