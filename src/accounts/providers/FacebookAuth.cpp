/*
 * Runs the Facebook login and turns its answer into a credential, raised through one of the
 * provider's own static events. A press stores the wanted action in `_authAction` before the login
 * starts, and `AuthCallback` reads it back to choose the event. From a valid credential on, the
 * provider listens to the credential handler for the outcome. A login that yields no usable
 * credential ends in `OnCancel`. After a failed operation or an unlink, the identity check decides
 * whether the SDK's session is closed.
 */
#include "accounts/providers/FacebookAuth.h"

#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "engine/time/Time.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "shell/alerts/Alert.h"
#include "shell/consent/PrivacyManager.h"
#include "ui/cache/Sha256Hash.h"

namespace {

constexpr int kNonceBytes = 32;

FacebookSignIn& Sdk() {
  return FacebookSignIn::Get();
}

}  // namespace

const ULogPrefixer& FacebookAuth::Log() {
  static const auto log = ULogPrefixer::Get<FacebookAuth>();
  return log;
}

const QStringList& FacebookAuth::Permissions() {
  static const QStringList permissions{"email", "public_profile"};
  return permissions;
}

void FacebookAuth::OnCreate() {
  Sdk().SetSelectedAppIndex(0);
  Sdk().SetIosUrlSuffix(GameConfig::IosUrlSuffix());
  // The SDK is shared, so a provider created later can find it initialized already. The app index
  // and the URL suffix above are set again each time, but `Init` is skipped.
  if (Sdk().IsInitialized()) return Sdk().ActivateApp();
  Sdk().Init(
      [provider = QPointer(this)] {
        // The provider may be gone when the SDK reports back; then nothing is activated here.
        if (provider) provider->InitCallback();
      },
      &FacebookAuth::OnHideApp);
}

void FacebookAuth::InitCallback() {
  if (!Sdk().IsInitialized()) return Log().Log("Failed to Initialize the Facebook SDK");
  Log().Log("Facebook app id: " + Sdk().AppId());
  Sdk().ActivateApp();
}

void FacebookAuth::OnHideApp(bool isGameShown) {
  // Returning sets the scale to 1, whatever it was before the SDK's screen appeared.
  Time::SetScale(isGameShown ? 1 : 0);
}

void FacebookAuth::OnAuthButtonPressed(QString /*loginHint*/) {
  _authAction = AuthAction::Auth;
  LogInWithPerms();
}

void FacebookAuth::OnLinkAccountButtonPressed() {
  Log().Log("OnLinkAccountButtonPressed");
  _authAction = AuthAction::Link;
  LogInWithPerms();
}

void FacebookAuth::OnReauthenticateAccount() {
  _authAction = AuthAction::Reauth;
  Sdk().LogInWithReadPermissions(Permissions(), Callback());
}

void FacebookAuth::OnUnlinkProviderButtonPressed() {
  _authAction = AuthAction::Unlink;
  Log().Log("OnUnlinkProviderButtonPressed");
  // An unlink needs no login and no credential, only the provider's ID. The identity check follows
  // as soon as the listeners have returned.
  OnUnlink.Raise(std::nullopt, Constants::Providers::kFacebookProviderId);
  OnIdentityChanged(Auth::User());
}

void FacebookAuth::LoginAndLink(QString password) {
  // Both held values come from earlier answers: `_cred` from the last one that built a credential,
  // `_email` only from an `Auth` attempt.
  OnLoginAndLink.Raise(_cred, GetAuthName(), _email, password);
}

void FacebookAuth::LogInWithPerms() {
  try {
    if (EnvironmentHelper::IsIos()) {
      // The raw nonce is kept for `AuthCallback`, while the SDK gets only its lower-case SHA-256.
      // The credential later carries the raw value, so that it can be checked against the hash
      // inside the ID token. Each iOS login through here replaces it, so a raw nonce fits only the
      // login that it was made for.
      _rawNonce = Sha256Hash::GenerateNonce(kNonceBytes);
      const QString nonce = Sha256Hash::CreateFromText(*_rawNonce).Value().toLower();
      const auto tracking =
          PrivacyManager::IsTrackingAllowed() ? FacebookSignIn::Tracking::Enabled : FacebookSignIn::Tracking::Limited;
      Sdk().LogInWithTracking(tracking, Permissions(), nonce, Callback());
    } else {
      Sdk().LogInWithReadPermissions(Permissions(), Callback());
    }
  } catch (...) {
    ULog::Log(std::current_exception(), "LogInWithPerms", false, true);
    // No answer will come, so whoever waits for one hears of the end here.
    OnCancel.Raise();
  }
}

FacebookSignIn::LoginCallback FacebookAuth::Callback() {
  return [provider = QPointer(this)](const FacebookSignIn::LoginResult& result) {
    if (IsLive(provider)) provider->AuthCallback(result);
  };
}

void FacebookAuth::AuthCallback(const FacebookSignIn::LoginResult& result) {
  Log().Log("AuthCallback");
  // The SDK's session decides, not the result: an answer that leaves nobody logged in counts as a
  // cancel, even if an error caused it.
  if (!Sdk().IsLoggedIn()) {
    Log().LogWarning("user cancelled login");
    return OnCancel.Raise();
  }
  const bool tracks = EnvironmentHelper::IsAndroid() || PrivacyManager::IsTrackingAllowed();
  Log().LogVerbose(QString("user logged in successfully ") + (tracks ? "(tracking allowed)" : "(limited login)"));

  const auto profile = Sdk().CurrentProfile();
  // Only `Auth` reads the profile's e-mail, but a missing profile stops linking and
  // re-authentication too.
  if (!profile) return FailWithAlertAndCancel("profile is null");
  if (EnvironmentHelper::IsIos()) {
    // iOS builds the credential from the ID token and the raw nonce, because a limited login gives
    // no access token for general use. The access token may therefore be empty here, but the ID
    // token may not.
    const QString idToken = result.authenticationToken.value_or("");
    if (idToken.isEmpty()) return FailWithAlertAndCancel("id token is null or empty");
    _cred = AuthService::Get().OAuthCredential(Constants::Providers::kFacebookProviderId, idToken,
                                               _rawNonce.value_or(""), result.accessToken.value_or(""));
  } else {
    _rawNonce.reset();
    _cred = AuthService::Get().FacebookCredential(result.accessToken.value_or(""));
  }
  if (!_cred || !_cred->IsValid()) return FailWithAlertAndCancel("credential is null or invalid");

  // Subscribed before the credential is raised, so that an outcome reported during the raise is
  // heard too. The failures above return earlier and leave no subscription behind.
  CredentialHandler::OnAuthError0.Subscribe(this, &FacebookAuth::OnAuthError);
  CredentialHandler::OnAuthComplete.Subscribe(this, &FacebookAuth::OnAuthComplete);
  CredentialHandler::OnAuthError1.Subscribe(this, &FacebookAuth::OnAuthError1);
  switch (_authAction) {
    case AuthAction::Auth:
      _email = profile->email.value_or("");
      Log().Log(_email.isEmpty() ? "no email retrieved from the profile" : "email retrieved from the profile");
      return OnAuth.Raise(_cred, GetAuthName(), _email);
    case AuthAction::Link: Log().Log("link"); return OnLink.Raise(_cred, GetAuthName());
    case AuthAction::Reauth: Log().Log("reauth"); return OnReauth.Raise(_cred, GetAuthName());
    // Unlinking starts no login, so this is reached when unlink is pressed while a login is still
    // pending: the answer finds `Unlink` in `_authAction` and ends as a cancel.
    case AuthAction::Unlink: break;
  }
  OnCancel.Raise();
  Log().Log("Default case");
}

void FacebookAuth::FailWithAlertAndCancel(const QString& loggedMessage) {
  Log().LogError("FacebookAuth: " + loggedMessage);
  Alert::SomethingWentWrong(Alert::kDEFAULT_TITLE, Alert::kDEFAULT_MESSAGE, Alert::kDEFAULT_OKAY_BUTTON).Show();
  // An exception from a listener is logged here and does not travel on into the SDK's callback.
  try {
    OnCancel.Raise();
  } catch (...) {
    ULog::Log(std::current_exception(), "FailWithAlertAndCancel", false, true);
  }
}

void FacebookAuth::OnAuthComplete(QString /*uid*/) {
  CredentialHandler::OnAuthError0.Unsubscribe(this, &FacebookAuth::OnAuthError);
  CredentialHandler::OnAuthComplete.Unsubscribe(this, &FacebookAuth::OnAuthComplete);
  CredentialHandler::OnAuthError1.Unsubscribe(this, &FacebookAuth::OnAuthError1);
}

void FacebookAuth::OnAuthError1(AuthError::AuthErrorCode /*code*/) {
  CredentialHandler::OnAuthError1.Unsubscribe(this, &FacebookAuth::OnAuthError1);
  OnAuthError();
}

void FacebookAuth::OnAuthError() {
  CredentialHandler::OnAuthError0.Unsubscribe(this, &FacebookAuth::OnAuthError);
  CredentialHandler::OnAuthComplete.Unsubscribe(this, &FacebookAuth::OnAuthComplete);
  OnIdentityChanged(Auth::User());
}

void FacebookAuth::OnIdentityChanged(Auth::IProxyUser& user) {
  // A failed sign-in that leaves the player without a standard account closes the Facebook
  // session; a failed link on a standard account keeps it.
  if (user.IsStandardAccount()) return;
  Log().Log("logging the Facebook SDK out");
  Sdk().LogOut();
}

#include "moc_FacebookAuth.cpp"
