// The Google sign-in SDK: the player picks a Google account, and the app receives that account's ID token.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

#include "engine/core/Errors.h"
#include "platform/Service.h"

/// How the Google sign-in SDK fails.
class GoogleSignInError : public Error {
  Q_GADGET

 public:
  enum class Status { SignInRequired, NetworkError, InternalError, DeveloperError };
  Q_ENUM(Status)

  GoogleSignInError(Status status, const QString& message) : Error(message), _status(status) {}
  Status GetStatus() const { return _status; }

 private:
  Status _status;
};

/// Called on the main thread; its answers arrive on the SDK's own thread.
class GoogleSignIn : public Service<GoogleSignIn> {
 public:
  using SignInError = GoogleSignInError;

  struct Configuration {
    QString webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool useGameSignIn = false;
  };

  struct Account {
    QString idToken;
    QString email;
    QString displayName;
  };

  /// An account, an error, or neither when the player cancelled.
  struct Outcome {
    std::optional<Account> account;
    std::optional<SignInError> error;
  };
  using Callback = std::function<void(Outcome)>;

  virtual void SetConfiguration(Configuration configuration) = 0;
  virtual std::optional<Configuration> GetConfiguration() const = 0;
  /// The SDK shows its account chooser.
  virtual void SignIn(Callback done) = 0;
  /// Signs in again with the account of the last sign-in, without asking.
  virtual void SignInSilently(Callback done) = 0;
  virtual void SignOut() = 0;
  /// Also forgets that the player allowed the app.
  virtual void Disconnect() = 0;
};
