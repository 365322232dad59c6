// The hosted authentication service: its users, its sign-in operations and its state notice.
#pragma once

#include <QObject>
#include <QStringList>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "platform/BackendError.h"
#include "platform/Service.h"

/// An opaque sign-in credential that a provider built. It knows its provider and can be invalid.
struct ProviderCredential {
  QString providerId;
  /// What the provider vouches for: an id token, an access token, or an e-mail and password.
  QString secret;
  QString email;
  bool isValid = true;

  bool IsValid() const { return isValid && !providerId.isEmpty(); }
  bool operator==(const ProviderCredential&) const = default;
};

/// One sign-in provider linked to an account.
struct ProviderInfo {
  QString providerId;
  QString uid;
  QString email;
  QString displayName;

  bool operator==(const ProviderInfo&) const = default;
};

/// How the authentication service fails.
class AuthError : public BackendError {
  Q_GADGET

 public:
  enum class AuthErrorCode {
    None = 0,
    Failure = 1,
    InvalidCustomToken = 2,
    CustomTokenMismatch = 3,
    UserDisabled = 5,
    AccountExistsWithDifferentCredentials = 6,
    EmailAlreadyInUse = 8,
    RequiresRecentLogin = 9,
    CredentialAlreadyInUse = 10,
    InvalidEmail = 11,
    WrongPassword = 12,
    TooManyRequests = 13,
    UserNotFound = 14,
    ProviderAlreadyLinked = 15,
    NetworkRequestFailed = 19,
    UserMismatch = 22,
    MissingPassword = 38,
  };
  Q_ENUM(AuthErrorCode)

  AuthError(AuthErrorCode code, const QString& message, std::optional<ProviderCredential> updatedCredential = {},
            std::source_location origin = std::source_location::current())
      : BackendError(static_cast<int>(code), message, origin), _updatedCredential(std::move(updatedCredential)) {}

  AuthErrorCode Code() const { return static_cast<AuthErrorCode>(ErrorCode()); }
  /// Given with a failed link, when the provider's account must be linked with a refreshed credential.
  const std::optional<ProviderCredential>& UpdatedCredential() const { return _updatedCredential; }

 private:
  std::optional<ProviderCredential> _updatedCredential;
};

/// A user as the authentication service reports them.
class IBackendUser {
 public:
  virtual ~IBackendUser() = default;

  virtual QString UserId() const = 0;
  virtual Task<QString> TokenAsync(bool forceRefresh) = 0;
};

/// The service's own user object. Its reads are live.
class AuthUser : public IBackendUser {
 public:
  virtual QString Email() const = 0;
  virtual QString DisplayName() const = 0;
  virtual std::vector<ProviderInfo> ProviderData() const = 0;

  virtual Task<> ReloadAsync() = 0;
  virtual Task<> ReauthenticateAsync(ProviderCredential credential) = 0;
  /// Fails with an `AuthError` that may carry an updated credential.
  virtual Task<> LinkWithCredentialAsync(ProviderCredential credential) = 0;
  virtual Task<> UnlinkAsync(QString providerId) = 0;
};

/// Every operation answers in a later frame. Main thread only.
class AuthService : public Service<AuthService> {
 public:
  /// Null while nobody is signed in.
  virtual std::shared_ptr<AuthUser> CurrentUser() const = 0;

  /// Raised in a later frame whenever the current user changes, and once after the service starts with the account
  /// it restored, or none.
  Event<> StateChanged;

  virtual Task<std::shared_ptr<AuthUser>> SignInWithCustomTokenAsync(QString token) = 0;
  virtual Task<std::shared_ptr<AuthUser>> SignInWithEmailAndPasswordAsync(QString email, QString password) = 0;
  virtual Task<std::shared_ptr<AuthUser>> CreateUserWithEmailAndPasswordAsync(QString email, QString password) = 0;
  virtual Task<std::shared_ptr<AuthUser>> SignInWithCredentialAsync(ProviderCredential credential) = 0;
  virtual void SignOut() = 0;

  virtual Task<QStringList> FetchProvidersForEmailAsync(QString email) = 0;
  virtual Task<> SendPasswordResetEmailAsync(QString email) = 0;

  /// The credentials of the sign-in providers, made from what their SDKs answered. One that the service cannot use
  /// is invalid.
  virtual ProviderCredential GoogleCredential(const QString& idToken, const QString& accessToken) const = 0;
  virtual ProviderCredential FacebookCredential(const QString& accessToken) const = 0;
  virtual ProviderCredential OAuthCredential(const QString& providerId, const QString& idToken, const QString& rawNonce,
                                             const QString& accessToken) const = 0;
};
