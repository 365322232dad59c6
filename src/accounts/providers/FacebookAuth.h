// The Facebook sign-in provider: the Facebook login becomes a credential that the credential handler signs in, links
// or re-authenticates with.
#pragma once

#include "accounts/providers/CredentialHandler.h"
#include "platform/FacebookSignIn.h"

/// Signing out of a standard account logs the Facebook SDK out; signing in with Facebook keeps its session.
class FacebookAuth : public ExternalAuth {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class AuthAction { Link, Reauth, Unlink, Auth };
  Q_ENUM(AuthAction)

  static inline CredentialHandler::AuthEvent OnCancel;
  static inline CredentialHandler::AuthEventCredential OnLink;
  static inline CredentialHandler::AuthEventCredential OnReauth;
  static inline CredentialHandler::AuthEventCredential OnUnlink;
  static inline CredentialHandler::AuthEventCredentialEmail OnAuth;
  static inline CredentialHandler::AuthEventCredentialEmailPassword OnLoginAndLink;

  static const QStringList& Permissions();

  /// The hint is not used.
  void OnAuthButtonPressed(QString loginHint) override;
  void OnLinkAccountButtonPressed() override;
  /// With the classic login, on every platform.
  void OnReauthenticateAccount() override;
  void OnUnlinkProviderButtonPressed() override;
  void LoginAndLink(QString password) override;
  QString GetAuthName() const override { return "Facebook"; }
  QString GetCurrEmail() const override { return _email; }

  void LogInWithPerms();
  /// Stops the game while the SDK's screens cover it.
  static void OnHideApp(bool isGameShown);

 protected:
  void OnCreate() override;
  void OnIdentityChanged(Auth::IProxyUser& user) override;

 private:
  static const ULogPrefixer& Log();

  void InitCallback();
  /// The SDK's callbacks come on the main thread, and may outlive this provider.
  FacebookSignIn::LoginCallback Callback();
  void AuthCallback(const FacebookSignIn::LoginResult& result);
  void FailWithAlertAndCancel(const QString& loggedMessage);

  void OnAuthComplete(QString uid);
  void OnAuthError();
  void OnAuthError1(AuthError::AuthErrorCode code);

  AuthAction _authAction = AuthAction::Auth;
  CredentialHandler::Credential _cred;
  QString _email;
  std::optional<QString> _rawNonce;
};
