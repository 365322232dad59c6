// Stands in for the authentication service: signs in at the server, keeps the session in the profile so that a
// restart finds the same account, and tells of every change of the current user.
#pragma once

#include <QObject>

#include "engine/core/Registration.h"
#include "local/Journal.h"
#include "local/backend/LocalAuthUser.h"
#include "local/backend/ServerLink.h"

class LocalAuth final : public QObject, public AuthService {
  Q_OBJECT

 public:
  /// `client` names the app in the journal when it is not this one.
  LocalAuth(Journal& journal, QString sessionFile, QUrl server, QString client = {});
  ~LocalAuth() override;

  /// The app has taken the service: its first state notice follows in the next frame.
  void Start();

  std::shared_ptr<AuthUser> CurrentUser() const override;

  Task<std::shared_ptr<AuthUser>> SignInWithCustomTokenAsync(QString token) override;
  Task<std::shared_ptr<AuthUser>> SignInWithEmailAndPasswordAsync(QString email, QString password) override;
  Task<std::shared_ptr<AuthUser>> CreateUserWithEmailAndPasswordAsync(QString email, QString password) override;
  Task<std::shared_ptr<AuthUser>> SignInWithCredentialAsync(ProviderCredential credential) override;
  void SignOut() override;

  Task<QStringList> FetchProvidersForEmailAsync(QString email) override;
  Task<> SendPasswordResetEmailAsync(QString email) override;

  /// From the tokens of the phone's simulated providers, whose accounts the server knows by their identifiers.
  ProviderCredential GoogleCredential(const QString& idToken, const QString& accessToken) const override;
  ProviderCredential FacebookCredential(const QString& accessToken) const override;
  ProviderCredential OAuthCredential(const QString& providerId, const QString& idToken, const QString& rawNonce,
                                     const QString& accessToken) const override;

  ServerLink& Link() { return _link; }

 private:
  friend class LocalAuthUser;

  /// A fresh ID token of the session, fetched again when it is old or when asked.
  Task<QString> IdTokenAsync(std::shared_ptr<AuthSession> session, bool forceRefresh);
  Task<> ReloadAsync(std::shared_ptr<AuthSession> session);
  /// An operation on the signed-in account; the answer's "user", when it has one, replaces what the session knows.
  Task<Json> AccountOperationAsync(std::shared_ptr<AuthSession> session, QString operation, Json body);

  Task<std::shared_ptr<AuthUser>> SignInAsync(QString operation, Json body);
  /// Records the call in the journal; fails with an `AuthError` unless it succeeded. When the server no longer knows
  /// `endsWhenRevoked` and it is the current session, nobody is signed in any more.
  Task<Json> RequestAsync(QString operation, Json body, QString idToken = {},
                          std::shared_ptr<AuthSession> endsWhenRevoked = {});

  /// The session becomes the current one, or none; the state notice follows at once.
  void Become(std::shared_ptr<AuthSession> session);
  void SetSession(std::shared_ptr<AuthSession> session);
  void NoticeNextFrame();
  void Notice();

  void Save() const;
  void Restore();

  Journal& _journal;
  QString _sessionFile;
  QString _client;
  ServerLink _link;
  std::shared_ptr<AuthSession> _session;
  std::shared_ptr<LocalAuthUser> _user;
  std::optional<Registration> _pendingNotice;
  bool _isStarted = false;
};
