/*
 * Signs in to the QA account from the dashboard and passes once the user is authenticated on a
 * standard account. SignIn readies the backend, signs out any standard account, starts the login
 * and then polls the user until the account changes. OnUpdate runs alongside with a limit on the
 * whole scenario, and SignIn disables the component before the verdict so that this limit cannot
 * interfere.
 */
#include "devtools/scenarios/LoginEmailScenario.h"

#include "accounts/providers/CredentialHandler.h"
#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendManager.h"
#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/environment/EnvironmentHelper.h"

namespace {

constexpr double kSignInCheckInterval = 0.1;

bool IsSignedInToStandardAccount() {
  return Auth::User().IsAuthenticated() && Auth::User().IsStandardAccount();
}

}  // namespace

void LoginEmailScenario::Begin() {
  // Set before the routine starts, so logged errors count from the splash screen on and not just
  // during the login.
  SetErrorMessagesFailScenario(true);
  UseUnscaledTime = true;
  StartRoutine(RunScenario());
}

void LoginEmailScenario::OnReachedDashboard() {
  StartRoutine(SignIn());
}

Routine LoginEmailScenario::SignIn() {
  std::optional<QString> failure;
  try {
    co_await BackendManager::WaitForReadyAsync(DestroyToken(), true);
    // An account left signed in would satisfy the polling loop at once, and the login would pass
    // untested.
    if (Auth::User().IsStandardAccount()) {
      Results("unexpectedly already signed in as standard account. Signing out first");
      co_await Auth::User().SignOutAsync();
    }
    // Set before the attempt, so the timeout line can tell a login that never began from one that
    // did not complete.
    _emailLoginAttempted = true;
    StartLogin();
    while (!IsSignedInToStandardAccount()) co_await Wait::Seconds(kSignInCheckInterval, TimeBase::Unscaled);
  } catch (const std::exception& error) {
    failure = QString("Exception during email login: ") + error.what();
  }
  if (failure) co_return Fail(*failure);
  SetEnabled(false);
  OnLoginFinished();
}

void LoginEmailScenario::StartLogin() {
  const QString email = qEnvironmentVariable(kQaEmailSetting);
  const QString password = qEnvironmentVariable(kQaPasswordSetting);
  // An unset variable reads as an empty string, so unset and blank settings both end here.
  if (email.isEmpty() || password.isEmpty()) {
    return Fail(Format("Auth error: the QA account is not set; set {0} and {1}", kQaEmailSetting, kQaPasswordSetting));
  }
  try {
    // The account views' handler, which the dashboard does not hold.
    if (!CredentialHandler::Instance()) CredentialHandler::CreateInstance();
    // Nothing is awaited here; the loop in SignIn notices when the account has changed.
    CredentialHandler::Instance()->Login(email, password);
  } catch (const std::exception& error) {
    Fail(QString("Auth error: ") + error.what());
  }
}

void LoginEmailScenario::OnLoginFinished() {
  if (!Auth::User().IsStandardAccount()) {
    return Fail(EnvironmentHelper::IsLimitedAccountEnabled()
                    ? "still signed in as limited account after email login attempt"
                    : "still signed out after email login attempt");
  }
  Succeed(Format("SUCCESS -- Able to log in after {0:.2f} seconds.", Time::Now()));
}

void LoginEmailScenario::OnUpdate() {
  LoadToDashboardScenario::OnUpdate();
  // The base call above may already have failed the scenario for a missing dashboard, and the
  // state check then avoids a second report. In production that limit of 45 seconds comes before
  // the 50 seconds here; on staging 50 comes before 75.
  if (ElapsedTime() <= ScenarioDuration() || State() != ScenarioState::Running) return;
  Results(
      Format("FAILURE -- Unable to log in after {0:.2f} seconds. (FirstOpenTermsAcknowledged: {1}, "
             "DashboardReached: {2}, EmailLoginAttempted: {3}",
             Time::Now(), FirstOpenTermsAcknowledged, DashboardWasReached, _emailLoginAttempted));
  // A sign-in that never came is a failure, whatever the lines before it said.
  Fail("unable to log in with the QA account");
  SetEnabled(false);
}

#include "moc_LoginEmailScenario.cpp"
