#include "accounts/providers/AppleAuth.h"

#include "data/config/Constants.h"
#include "engine/core/Text.h"

const ULogPrefixer& AppleAuth::Log() {
  static const auto log = ULogPrefixer::Get<AppleAuth>();
  return log;
}

void AppleAuth::OnCreated() {
  SceneObject::Destroy(Item());
}

AppleSignIn& AppleAuth::siwa() {
  AppleSignIn& signIn = AppleSignIn::Get();
  if (!std::exchange(_isListening, true)) {
    signIn.LoggedIn.Subscribe(this, &AppleAuth::OnLogin);
    signIn.Failed.Subscribe(this, &AppleAuth::OnError);
    signIn.CredentialStateKnown.Subscribe(this, &AppleAuth::OnCredentialState);
  }
  return signIn;
}

void AppleAuth::Login(AuthAction next) {
  action = next;
  siwa().Login();
}

void AppleAuth::OnAuthButtonPressed(QString /*loginHint*/) {
  Login(AuthAction::Auth);
}

void AppleAuth::OnLinkAccountButtonPressed() {
  Login(AuthAction::Link);
}

void AppleAuth::OnReauthenticateAccount() {
  Login(AuthAction::Reauth);
}

void AppleAuth::OnUnlinkProviderButtonPressed() {
  Log().Log("OnUnlinkProviderButtonPressed");
  OnUnlink.Raise(std::nullopt, Constants::Providers::kAppleProviderId);
  OnIdentityChanged(Auth::User());
}

void AppleAuth::LoginAndLink(QString password) {
  Log().Log("LoginAndLink");
  OnLoginAndLink.Raise(cred, GetAuthName(), email, password);
}

void AppleAuth::OnLogin(const AppleSignIn::Answer& args) {
  Log().Log("Apple login has completed");
  email = args.userInfo.email;
  // The authorization code stands in for both the nonce and the access token.
  cred = AuthService::Get().OAuthCredential(Constants::Providers::kAppleProviderId, args.userInfo.idToken,
                                            args.userInfo.authorizationCode, args.userInfo.authorizationCode);
  switch (action) {
    case AuthAction::Link:
      Log().Log("link");
      try {
        OnLink.Raise(cred, GetAuthName());
      } catch (const AuthError& error) {
        const auto& updated = error.UpdatedCredential();
        if (!updated || *updated == cred || !updated->IsValid()) return Log().LogError("the link failed");
        Log().LogWarning("the link failed; retrying with the updated credentials");
        OnLink.Raise(updated, GetAuthName());
      }
      return;
    case AuthAction::Reauth: Log().Log("reauth"); return OnReauth.Raise(cred, GetAuthName());
    case AuthAction::Auth: Log().Log("auth"); return OnAuth.Raise(cred, GetAuthName(), email);
    case AuthAction::Unlink: return;
  }
}

void AppleAuth::OnError(const AppleSignIn::Answer& args) {
  Log().Log("A Sign in with Apple error has occured! " + args.error);
  OnCancel.Raise();
}

void AppleAuth::OnCredentialState(const AppleSignIn::Answer& args) {
  static const char* const kStates[] = {"Revoked", "Authorized", "NotFound"};
  Log().Log(QString("User credential state is: ") + kStates[static_cast<int>(args.credentialState)]);
  if (args.error.isEmpty()) return;
  Log().Log("Errors occurred: " + args.error);
  OnCancel.Raise();
}

#include "moc_AppleAuth.cpp"
