#include "devtools/scenarios/LogoutScenario.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/remote_config/RemoteConfig.h"
#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"

namespace {

bool IsLimited() {
  return Auth::User().IsLimitedAccount();
}

/// Long enough for the requests that the dashboard's set-up sends to come back.
constexpr double kSettleTime = 1;

bool HasDashboardSettled() {
  return RemoteConfig::IsCreated() && RemoteConfig::Instance()->IsReady();
}

}  // namespace

void LogoutScenario::OnReachedDashboard() {
  SetErrorMessagesFailScenario(true);
  if (IsLimited()) {
    return Fail("reached dashboard, but not signed in to standard account. Maybe previous scenario failed");
  }
  StartRoutine(SignOut());
}

Routine LogoutScenario::SignOut() {
  // Signing out while the dashboard's requests are on their way makes them log errors as they find another user,
  // which would fail a healthy app.
  co_await Wait::Until(HasDashboardSettled);
  co_await Wait::Seconds(kSettleTime);
  const double startedAt = Time::Now();
  _wasConfigured = false;
  Auth::IdentityChanged().Subscribe(this, [this](Auth::IProxyUser&) { _wasConfigured = true; });
  if (!IsLimited()) {
    co_await Auth::User().SwitchToLimitedAccountAsync().Settled();
    co_await Wait::NextFrame();
  }
  const auto hasTimedOut = [startedAt] { return Time::Now() - startedAt >= kTIMEOUT; };
  co_await Wait::While([&] { return (!IsLimited() || !_wasConfigured) && !hasTimedOut(); });

  if (!IsLimited()) {
    Results(
        Format("FAILED -- attempted to sign out of Zorvo account, but still signed in; timed out {0}", hasTimedOut()));
    co_return Fail(Format("still signed in after signing out; timed out {0}", hasTimedOut()));
  }
  if (!_wasConfigured) {
    Results("FAILED -- signed out, but UI wasn't configured");
    co_return Fail("didn't receive UI configure event");
  }
  Succeed(
      Format("SUCCESS -- signed out after {0:.2f} seconds ({1:.2f} sec total)", Time::Now() - startedAt, Time::Now()));
}

#include "moc_LogoutScenario.cpp"
