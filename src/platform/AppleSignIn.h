// The system's own Apple sign-in, which answers through three events. Android has none.
#pragma once

#include "engine/core/Event.h"
#include "platform/Service.h"

/// Main thread only.
class AppleSignIn : public Service<AppleSignIn> {
 public:
  enum class CredentialState { Revoked, Authorized, NotFound };

  struct UserInfo {
    QString userId;
    QString email;
    QString displayName;
    QString idToken;
    QString authorizationCode;
  };

  struct Answer {
    CredentialState credentialState = CredentialState::NotFound;
    UserInfo userInfo;
    /// Empty when nothing went wrong.
    QString error;
  };

  Event<const Answer&> LoggedIn;
  Event<const Answer&> Failed;
  Event<const Answer&> CredentialStateKnown;

  virtual void Login() = 0;
};
