// The base through which the screens drive any sign-in provider without knowing which one it is.
#pragma once

#include "backend/auth/IProxyUser.h"
#include "engine/scene/Component.h"

/// A provider talks to its platform's sign-in, builds a credential from the answer and hands it to the credential
/// handler by raising one of its own static events; it listens to the handler's events while an attempt is pending.
class ExternalAuth : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void OnReauthenticateAccount() = 0;
  /// `loginHint` is an e-mail that the caller knows already, or empty.
  Q_INVOKABLE virtual void OnAuthButtonPressed(QString loginHint) = 0;
  Q_INVOKABLE virtual void OnLinkAccountButtonPressed() = 0;
  Q_INVOKABLE virtual void OnUnlinkProviderButtonPressed() = 0;
  /// Signs in with the e-mail of the provider account held from the last answer and `password`, then links the held
  /// credential.
  virtual void LoginAndLink(QString password) = 0;
  /// "Google", "Facebook" or "Apple".
  virtual QString GetAuthName() const = 0;
  /// The e-mail of the provider account in the last answer.
  virtual QString GetCurrEmail() const = 0;

 protected:
  /// While enabled, called with the current user after every identity change; the provider calls it itself too.
  virtual void OnIdentityChanged(Auth::IProxyUser& /*user*/) {}

  void OnEnable() override { ListenWhileEnabled(Auth::IdentityChanged(), &ExternalAuth::OnIdentityChanged); }
};
