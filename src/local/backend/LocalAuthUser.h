// A user of the authentication stand-in: reads come from the signed-in session, operations go to the server.
#pragma once

#include <QPointer>

#include "engine/core/Json.h"
#include "platform/AuthService.h"

class LocalAuth;

/// What the stand-in knows of a signed-in account. The ID token is kept in memory only.
struct AuthSession {
  QString uid;
  QString email;
  QString displayName;
  std::vector<ProviderInfo> providers;
  QString refreshToken;
  QString idToken;
  /// In seconds of the app's real clock; the token is fetched again before then.
  double idTokenExpiresAt = 0;
};

class LocalAuthUser final : public AuthUser {
 public:
  LocalAuthUser(LocalAuth& auth, std::shared_ptr<AuthSession> session) : _auth(&auth), _session(std::move(session)) {}

  QString UserId() const override { return _session->uid; }
  Task<QString> TokenAsync(bool forceRefresh) override;

  QString Email() const override { return _session->email; }
  QString DisplayName() const override { return _session->displayName; }
  std::vector<ProviderInfo> ProviderData() const override { return _session->providers; }

  Task<> ReloadAsync() override;
  Task<> ReauthenticateAsync(ProviderCredential credential) override;
  Task<> LinkWithCredentialAsync(ProviderCredential credential) override;
  Task<> UnlinkAsync(QString providerId) override;

  /// How a credential travels to the server.
  static Json CredentialJson(const ProviderCredential& credential);

 private:
  LocalAuth& Auth() const;

  QPointer<LocalAuth> _auth;
  std::shared_ptr<AuthSession> _session;
};
