// The native Apple sign-in provider, over the system's own Apple sign-in. Android has none, so there it takes itself
// away as soon as it is made.
#pragma once

#include "accounts/providers/CredentialHandler.h"
#include "platform/AppleSignIn.h"

/// The credential handler listens to none of its credential events: a platform with the system sign-in wires them to
/// the handler's operations.
class AppleAuth : public ExternalAuth {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class AuthAction { Link, Reauth, Unlink, Auth };
  Q_ENUM(AuthAction)

  using AuthEvents0 = CredentialHandler::AuthEvent;
  using AuthEvents2 = CredentialHandler::AuthEventCredential;
  using AuthEvents3 = CredentialHandler::AuthEventCredentialEmail;
  using AuthEvents4 = CredentialHandler::AuthEventCredentialEmailPassword;

  static inline AuthEvents0 OnCancel;
  static inline AuthEvents2 OnLink;
  static inline AuthEvents2 OnReauth;
  static inline AuthEvents2 OnUnlink;
  static inline AuthEvents3 OnAuth;
  static inline AuthEvents4 OnLoginAndLink;

  void OnAuthButtonPressed(QString loginHint) override;
  void OnLinkAccountButtonPressed() override;
  void OnReauthenticateAccount() override;
  void OnUnlinkProviderButtonPressed() override;
  void LoginAndLink(QString password) override;
  QString GetAuthName() const override { return "Apple"; }
  QString GetCurrEmail() const override { return email; }

  /// The three answers of the system's sign-in.
  void OnLogin(const AppleSignIn::Answer& args);
  void OnError(const AppleSignIn::Answer& args);
  void OnCredentialState(const AppleSignIn::Answer& args);

  static void RaiseCancelled() { OnCancel.Raise(); }
  static void RaiseLink(CredentialHandler::Credential cred) { OnLink.Raise(std::move(cred), "Apple"); }

 protected:
  static const ULogPrefixer& Log();

  void OnCreate() override { OnCreated(); }
  /// Runs when the component is made. This provider destroys its scene object in it.
  virtual void OnCreated();

  QString email;
  CredentialHandler::Credential cred;
  AuthAction action = AuthAction::Auth;

 private:
  /// The system's sign-in, whose answers this provider hears from first use on.
  AppleSignIn& siwa();
  void Login(AuthAction next);

  bool _isListening = false;
};
