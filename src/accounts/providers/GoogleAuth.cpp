/*
 * Runs the Google sign-in and turns the account's ID token into a credential, raised through one
 * of the provider's own static events. A press stores its action, hands the configuration to the
 * SDK and starts the sign-in. The SDK's callback becomes a task that completes on the main thread,
 * and `OnAuthenticationFinished` then picks the event by the stored action. A failed or cancelled
 * sign-in raises `OnCancel`. Once there is an account, the provider listens to the credential
 * handler, and an error there signs the SDK out.
 */
#include "accounts/providers/GoogleAuth.h"

#include "backend/startup/BackendManager.h"
#include "data/config/AppSettings.h"
#include "data/config/Constants.h"
#include "engine/core/Console.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Wait.h"
#include "framework/FrameworkHooks.h"
#include "framework/logging/ExceptionExtensions.h"
#include "framework/logging/ULog.h"
#include "framework/threading/ThreadHelper.h"

namespace {

using SignInError = GoogleSignIn::SignInError;

}  // namespace

const ULogPrefixer& GoogleAuth::Log() {
  static const auto log = ULogPrefixer::Get<GoogleAuth>();
  return log;
}

QString GoogleAuth::WebClientID() {
  return AppSettings::GoogleWebClientId();
}

void GoogleAuth::OnStart() {
  StartRoutine(ConfigureOnceTheBackendIsReady());
}

Routine GoogleAuth::ConfigureOnceTheBackendIsReady() {
  // Creation is allowed, but only in a run that did not boot: the boot makes the backend in its own order.
  co_await Wait::Until([] { return BackendManager::IsReady(!FrameworkHooks::Get().startedInBootScene()); });
  // The result can be ignored: after a failure `_configuration` stays empty, and the next
  // `GoogleConfig` tries again.
  BuildConfiguration();
}

bool GoogleAuth::BuildConfiguration() {
  // Built at most once with success, so later changes to the client ID in the settings are not
  // picked up by this instance.
  if (_configuration) return true;
  try {
    _configuration = GoogleSignIn::Configuration{
        .webClientId = WebClientID(), .requestEmail = true, .requestIdToken = true, .useGameSignIn = false};
    return true;
  } catch (...) {
    Log().LogError("failed to configure Google sign-in: " + MessageOf(std::current_exception()));
    return false;
  }
}

void GoogleAuth::HandOverConfiguration() {
  if (!_configuration) return;
  // The flags are set on a copy, so the stored configuration stays as it was built. The ID token
  // must be requested, because the credential is made from it.
  GoogleSignIn::Configuration active = *_configuration;
  active.useGameSignIn = false;
  active.requestIdToken = true;
  GoogleSignIn::Get().SetConfiguration(active);
}

void GoogleAuth::GoogleConfig() {
  // Without a configuration the SDK refuses the sign-in, which ends in a cancel too.
  if (!BuildConfiguration()) OnCancel.Raise();
  HandOverConfiguration();
}

void GoogleAuth::OnAuthButtonPressed(QString /*loginHint*/) {
  StartSignIn(AuthActionType::Auth);
}

void GoogleAuth::OnLinkAccountButtonPressed() {
  StartSignIn(AuthActionType::Link);
}

void GoogleAuth::OnReauthenticateAccount() {
  StartSignIn(AuthActionType::Reauth);
}

void GoogleAuth::OnUnlinkProviderButtonPressed() {
  // The unlink carries the provider's ID and no credential. The call after it signs the Google SDK
  // out as soon as the listeners have returned.
  OnUnlink.Raise(std::nullopt, Constants::Providers::kGoogleProviderId);
  OnIdentityChanged(Auth::User());
}

void GoogleAuth::LoginAndLink(QString password) {
  // Credential and e-mail are those of the last successful Google answer; before the first one
  // there is no credential and the e-mail is empty.
  OnLoginAndLink.Raise(_credential, GetAuthName(), _email, password);
}

void GoogleAuth::OnDisconnect() {
  GoogleSignIn::Get().Disconnect();
}

void GoogleAuth::OnLoginSilently() {
  // The configuration is handed over as it stands, without building it first.
  HandOverConfiguration();
  // `_authAction` is left alone, so the answer serves the action of the last press, or `Auth` if
  // there was none.
  OnAuthenticationFinished(Answered([](GoogleSignIn::Callback done) { GoogleSignIn::Get().SignInSilently(done); }));
}

void GoogleAuth::StartSignIn(AuthActionType action) {
  _authAction = action;
  GoogleConfig();
  OnAuthenticationFinished(Answered([](GoogleSignIn::Callback done) { GoogleSignIn::Get().SignIn(done); }));
}

Task<GoogleSignIn::Account> GoogleAuth::Answered(const std::function<void(GoogleSignIn::Callback)>& start) {
  const TaskSource<GoogleSignIn::Account> answer;
  // The callback holds its own copy of the source, so the answer can arrive after this function
  // has returned. An account wins over an error, and an outcome with neither counts as cancelled.
  start([answer](GoogleSignIn::Outcome outcome) {
    ThreadHelper::QueueForMainThread([answer, outcome] {
      if (outcome.account) {
        answer.SetResult(*outcome.account);
      } else if (outcome.error) {
        answer.SetError(*outcome.error);
      } else {
        answer.SetCancelled();
      }
    });
  });
  return answer.GetTask();
}

Task<> GoogleAuth::OnAuthenticationFinished(Task<GoogleSignIn::Account> signIn) {
  // `Settled` hands back the finished task instead of throwing, so that failure and cancellation
  // can be told apart below. `Result` is read only after both are ruled out.
  const Task<GoogleSignIn::Account> done = co_await signIn.Settled();
  if (done.Failed()) {
    Console::Log("GoogleAuth: sign-in faulted");
    if (const auto* error = ExceptionExtensions::TryGetException<SignInError>(done.Failure())) {
      Log().LogError("Got Error: " + EnumName(error->GetStatus()) + " " + error->Message());
    } else {
      Log().LogError("Got Unexpected Exception?!?" + MessageOf(done.Failure()));
    }
    co_return OnCancel.Raise();
  }
  if (done.IsCancelled()) {
    Log().LogWarning("Google sign-in was cancelled");
    co_return OnCancel.Raise();
  }

  // Subscribed before the credential is raised, so that an outcome reported during the raise is
  // heard too. Failed and cancelled sign-ins return earlier and subscribe to nothing.
  CredentialHandler::OnAuthError0.Subscribe(this, &GoogleAuth::OnAuthError);
  CredentialHandler::OnAuthComplete.Subscribe(this, &GoogleAuth::OnAuthComplete);
  CredentialHandler::OnAuthError1.Subscribe(this, &GoogleAuth::OnAuthError1);
  const GoogleSignIn::Account account = done.Result();
  _credential = AuthService::Get().GoogleCredential(account.idToken, {});
  // Stored for every action, unlike in the Facebook provider, so `GetCurrEmail` also fits an
  // account that was picked for linking.
  _email = account.email;
  switch (_authAction) {
    case AuthActionType::Link: co_return OnLink.Raise(_credential, GetAuthName());
    case AuthActionType::Reauth: co_return OnReauth.Raise(_credential, GetAuthName());
    case AuthActionType::Auth: co_return OnAuth.Raise(_credential, GetAuthName(), _email);
    // `StartSignIn` is called with the other three actions only. The error below guards against a
    // new action that has no event.
    case AuthActionType::Unlink: break;
  }
  Log().LogError(Format("auth action '{0}' not recognized", _authAction));
  throw ArgumentOutOfRangeError("_authAction");
}

void GoogleAuth::OnAuthComplete(QString /*uid*/) {
  // All three subscriptions go together, so that errors of later operations by other providers do
  // not sign Google out.
  CredentialHandler::OnAuthError0.Unsubscribe(this, &GoogleAuth::OnAuthError);
  CredentialHandler::OnAuthComplete.Unsubscribe(this, &GoogleAuth::OnAuthComplete);
  CredentialHandler::OnAuthError1.Unsubscribe(this, &GoogleAuth::OnAuthError1);
}

void GoogleAuth::OnAuthError1(AuthError::AuthErrorCode /*code*/) {
  CredentialHandler::OnAuthError1.Unsubscribe(this, &GoogleAuth::OnAuthError1);
  // The shared handler drops the other two subscriptions and signs the SDK out.
  OnAuthError();
}

void GoogleAuth::OnAuthError() {
  CredentialHandler::OnAuthError0.Unsubscribe(this, &GoogleAuth::OnAuthError);
  CredentialHandler::OnAuthComplete.Unsubscribe(this, &GoogleAuth::OnAuthComplete);
  OnIdentityChanged(Auth::User());
}

void GoogleAuth::OnIdentityChanged(Auth::IProxyUser& /*user*/) {
  // The user is not looked at: the SDK is signed out for any identity, once the configuration has
  // been handed over.
  GoogleConfig();
  try {
    GoogleSignIn::Get().SignOut();
  } catch (...) {
    ULog::Log(std::current_exception(), "GoogleAuth:SignOut", false, true);
    // Rethrown after logging, so a failed sign-out also reaches the callers in this class, such as
    // `OnAuthError` and the unlink.
    throw;
  }
}

#include "moc_GoogleAuth.cpp"
