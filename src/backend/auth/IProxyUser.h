// The current user as every feature sees it.
#pragma once

#include "backend/auth/UserSnapshot.h"

/// Reads are live: they ask the authentication service each time. Main thread only.
class Auth::IProxyUser {
 public:
  virtual ~IProxyUser() = default;

  /// A backend user exists, or guests are enabled.
  virtual bool IsAuthenticated() const = 0;
  virtual bool IsLimitedAccount() const = 0;
  bool IsStandardAccount() const { return !IsLimitedAccount() && IsAuthenticated(); }
  /// These three throw when there is no user at all; a guest reads them as empty.
  virtual QString Email() const = 0;
  virtual QString DisplayName() const = 0;
  virtual std::vector<ProviderInfo> ProviderData() const = 0;

  virtual Task<IProxyUser*> CreateUserWithEmailAndPasswordAsync(QString email, QString password) = 0;
  virtual Task<IProxyUser*> SignInWithEmailAndPasswordAsync(QString email, QString password) = 0;
  /// Both throw at the call for a missing or invalid argument.
  virtual Task<IProxyUser*> SignInWithCredentialAsync(std::optional<ProviderCredential> credential) = 0;
  virtual Task<IProxyUser*> SignInWithCustomTokenAsync(QString token) = 0;
  virtual Task<> ReauthenticateAsync(std::optional<ProviderCredential> credential) = 0;
  virtual Task<IProxyUser*> LinkWithCredentialAsync(std::optional<ProviderCredential> credential) = 0;
  virtual Task<IProxyUser*> UnlinkProviderAsync(QString providerId) = 0;
  virtual Task<IProxyUser*> SwitchToLimitedAccountAsync() = 0;
  virtual Task<> SignOutAsync() = 0;
  virtual Task<> ReloadAsync() = 0;

  /// The corrected uid; empty when nobody is or can be signed in.
  virtual Task<QString> GetUidAsync() = 0;
  virtual Task<QString> GetIdTokenAsync(bool forceRefresh) = 0;

  virtual UserSnapshot Snapshot() const = 0;
  /// Whether a stored snapshot denotes the current identity.
  virtual bool IsSame(const UserSnapshot* other) const = 0;
  bool IsSame(const std::optional<UserSnapshot>& other) const { return IsSame(other ? &*other : nullptr); }
};
