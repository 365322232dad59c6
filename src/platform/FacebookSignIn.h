// The Facebook sign-in SDK: its start, its login, and the profile and tokens of the player logged in with it.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>

#include "platform/Service.h"

/// Main thread only: its callbacks come on the main thread too, in a later frame.
class FacebookSignIn : public Service<FacebookSignIn> {
 public:
  /// Whether the login may track the player, or runs limited.
  enum class Tracking { Enabled, Limited };

  struct LoginResult {
    /// With a limited login, an ID token.
    std::optional<QString> authenticationToken;
    std::optional<QString> accessToken;
    bool cancelled = false;
    QString error;
  };

  struct Profile {
    QString name;
    /// Absent when the player does not share it.
    std::optional<QString> email;
  };

  using LoginCallback = std::function<void(LoginResult)>;

  virtual void SetSelectedAppIndex(int index) = 0;
  virtual void SetIosUrlSuffix(QString suffix) = 0;

  virtual bool IsInitialized() const = 0;
  /// `onHideApp` is told false when the SDK's screens cover the app, and true once they are gone.
  virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideApp) = 0;
  /// The SDK's app-launch event.
  virtual void ActivateApp() = 0;
  virtual QString AppId() const = 0;

  virtual void LogInWithReadPermissions(QStringList permissions, LoginCallback done) = 0;
  virtual void LogInWithTracking(Tracking tracking, QStringList permissions, QString nonce, LoginCallback done) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::optional<Profile> CurrentProfile() const = 0;
  virtual void LogOut() = 0;
};
