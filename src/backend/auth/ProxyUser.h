// The sole current-user object: live reads of the authentication service, and the cached corrected uid.
#pragma once

#include "backend/auth/IProxyUser.h"

class Auth::ProxyUser final : public IProxyUser {
 public:
  using IProxyUser::IsSame;

  bool IsAuthenticated() const override;
  bool IsLimitedAccount() const override;
  QString Email() const override;
  QString DisplayName() const override;
  std::vector<ProviderInfo> ProviderData() const override;

  Task<IProxyUser*> CreateUserWithEmailAndPasswordAsync(QString email, QString password) override;
  Task<IProxyUser*> SignInWithEmailAndPasswordAsync(QString email, QString password) override;
  Task<IProxyUser*> SignInWithCredentialAsync(std::optional<ProviderCredential> credential) override;
  Task<IProxyUser*> SignInWithCustomTokenAsync(QString token) override;
  Task<> ReauthenticateAsync(std::optional<ProviderCredential> credential) override;
  Task<IProxyUser*> LinkWithCredentialAsync(std::optional<ProviderCredential> credential) override;
  Task<IProxyUser*> UnlinkProviderAsync(QString providerId) override;
  Task<IProxyUser*> SwitchToLimitedAccountAsync() override;
  Task<> SignOutAsync() override;
  Task<> ReloadAsync() override;

  Task<QString> GetUidAsync() override;
  Task<QString> GetUidAsync(bool ensureSignedIn);
  Task<QString> GetIdTokenAsync(bool forceRefresh) override;

  UserSnapshot Snapshot() const override { return UserSnapshot::Create(); }
  bool IsSame(const UserSnapshot* other) const override { return Snapshot().Equals(other); }

  /// Brings the cached uid, the last snapshot, the user ids and the guest's luid in line with the service, and
  /// raises `IdentityChanged` when the condition asks for it.
  Task<> UpdateCurrentUserAsync(IdentityChangedEmitCondition condition);

  QString ToString() const;

 private:
  friend class Auth;

  Task<> EnsureSignedIn();
  /// A link that the service refuses for want of a refreshed credential is tried once more with the one it gives.
  Task<IProxyUser*> LinkAllowingOneRetry(ProviderCredential credential);
  Task<IProxyUser*> Unlink(QString providerId);
  /// Keeps the stored luid equal to a guest's uid, and empty for a standard account.
  void ReconcileLuid() const;
  void RaiseIdentityChanged();

  QString _uid;
};
