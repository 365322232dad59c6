/*
 * Gives the rest of the program its access to one shared state: the user proxy, the identity
 * event, the service pointer and the current substate all live there. The service pointer stays
 * null until start-up assigns it, so InternalUser answers null before that. Substate changes go
 * through SetCurrentSubstate, which also restarts the clock and updates the crash key.
 */
#include "backend/auth/Auth.h"

#include "backend/auth/AuthState.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/startup/BackendManager.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/time/Time.h"
#include "framework/environment/EnvironmentHelper.h"

Auth::State& Auth::S() {
  static State state;
  return state;
}

Auth::IProxyUser& Auth::User() {
  return S().user;
}

const ULogPrefixer& Auth::Log() {
  return S().log;
}

Auth::UserIdentityEvent& Auth::IdentityChanged() {
  return S().identityChanged;
}

void Auth::IdentityChangedImmediate(Owner owner, std::function<void(IProxyUser&)> handler) {
  IdentityChanged().Subscribe(std::move(owner), handler);
  if (Application::IsPlaying() && BackendManager::IsCreated() && BackendManager::IsReady(true)) handler(User());
}

Auth::Substate Auth::CurrentSubstate() {
  return S().currentSubstate;
}

double Auth::TimeSpentInCurrentSubstate() {
  return Time::Now(TimeBase::Real) - S().startTimeInSubstate;
}

void Auth::SetCurrentSubstate(Substate state) {
  // Setting the same substate again must not restart the clock, or the time spent would count from
  // the latest call instead of the first entry.
  if (state == S().currentSubstate) return;
  S().currentSubstate = state;
  S().startTimeInSubstate = Time::Now(TimeBase::Real);
  if (TestLoops::IsTestScenario()) Log().Log(Format("substate is now {0}", state));
  CrashReportKeys::Set(CrashReportKeys::Key::AuthSubState, EnumName(state));
}

bool Auth::HasLimitedAccountSuffix(const QString& uid) {
  return !uid.isEmpty() && uid.endsWith("_L");
}

bool Auth::UserIsSignedInOrCanBeSignedIn() {
  return EnvironmentHelper::IsLimitedAccountEnabled() || InternalUser();
}

AuthService* Auth::Service() {
  return S().auth;
}

std::shared_ptr<AuthUser> Auth::InternalUser() {
  return S().auth ? S().auth->CurrentUser() : nullptr;
}

ScopedToken Auth::CreateIdentityChangedCancellationToken() {
  const auto source = std::make_shared<CancellationSource>();
  // The guard's registration owns this subscription, so releasing the guard ends it, while the
  // handler shares ownership of the source it cancels.
  auto subscription = std::make_shared<Lifetime>();
  IdentityChanged().Subscribe(*subscription, [source](IProxyUser&) {
    if (source->IsCancelled()) return;
    Console::Warning("user identity changed; cancelling token");
    source->Cancel();
  });
  return ScopedToken(CancellationSource::Linked({source->Token()}),
                     Registration([source, subscription]() mutable { subscription.reset(); }));
}

bool Auth::IsReady() {
  return S().authReady;
}
#include "moc_Auth.cpp"
