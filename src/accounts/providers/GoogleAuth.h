// The Google sign-in provider: the Google account's ID token becomes a credential that the credential handler signs
// in, links or re-authenticates with.
#pragma once

#include "accounts/providers/CredentialHandler.h"
#include "platform/GoogleSignIn.h"

/// Every change of identity signs the Google SDK out, so that the next press asks for an account again.
class GoogleAuth : public ExternalAuth {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class AuthActionType { Link, Auth, Reauth, Unlink };
  Q_ENUM(AuthActionType)

  static inline CredentialHandler::AuthEvent OnCancel;
  static inline CredentialHandler::AuthEventCredentialEmail OnAuth;
  static inline CredentialHandler::AuthEventCredential OnLink;
  static inline CredentialHandler::AuthEventCredential OnUnlink;
  static inline CredentialHandler::AuthEventCredential OnReauth;
  static inline CredentialHandler::AuthEventCredentialEmailPassword OnLoginAndLink;

  /// The Google OAuth client of the backend project, from the app's settings.
  static QString WebClientID();

  void OnReauthenticateAccount() override;
  /// The hint is not used: the player picks the account.
  void OnAuthButtonPressed(QString loginHint) override;
  void OnLinkAccountButtonPressed() override;
  void OnUnlinkProviderButtonPressed() override;
  void LoginAndLink(QString password) override;
  QString GetAuthName() const override { return "Google"; }
  QString GetCurrEmail() const override { return _email; }

  Q_INVOKABLE void OnDisconnect();
  /// Signs in again without asking, for whatever action is pending.
  Q_INVOKABLE void OnLoginSilently();

 protected:
  void OnStart() override;
  void OnIdentityChanged(Auth::IProxyUser& user) override;

 private:
  static const ULogPrefixer& Log();

  Routine ConfigureOnceTheBackendIsReady();
  /// Builds the configuration once; false, logged, when the settings lack the client.
  bool BuildConfiguration();
  void HandOverConfiguration();
  /// Before every interactive sign-in and every sign-out.
  void GoogleConfig();
  void StartSignIn(AuthActionType action);
  /// The SDK's answer, handed to the main thread.
  static Task<GoogleSignIn::Account> Answered(const std::function<void(GoogleSignIn::Callback)>& start);
  Task<> OnAuthenticationFinished(Task<GoogleSignIn::Account> signIn);

  void OnAuthComplete(QString uid);
  void OnAuthError();
  void OnAuthError1(AuthError::AuthErrorCode code);

  AuthActionType _authAction = AuthActionType::Auth;
  CredentialHandler::Credential _credential;
  QString _email;
  std::optional<GoogleSignIn::Configuration> _configuration;
};
