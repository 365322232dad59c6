// Stands in for the remote-configuration service: in-app defaults, values fetched from the server for the signed-in
// user and kept in the profile, activation, typed readings, and the status of the last fetch.
#pragma once

#include <QObject>

#include <map>

#include "local/Journal.h"
#include "local/backend/ServerLink.h"
#include "platform/AuthService.h"
#include "platform/RemoteConfigService.h"

class LocalRemoteConfig final : public QObject, public RemoteConfigService {
  Q_OBJECT

 public:
  /// How long fetched values serve before a fetch asks the server again, when the caller names no expiry.
  static constexpr double kDefaultCacheExpirySeconds = 12 * 60 * 60;

  LocalRemoteConfig(Journal& journal, AuthService& auth, QString cacheFile, QUrl server);
  ~LocalRemoteConfig() override;

  Task<> SetDefaultsAsync(Json defaults) override;
  Task<> FetchAsync(std::optional<double> cacheExpirySeconds) override;
  /// The fetched values take effect at once; the task ends in a later frame.
  Task<bool> ActivateAsync() override;
  FetchInfo Info() const override { return _info; }

  QString GetString(const QString& key) const override;
  bool GetBoolean(const QString& key) const override;
  qint64 GetLong(const QString& key) const override;
  double GetDouble(const QString& key) const override;
  QStringList GetKeysByPrefix(const QString& prefix) const override;

  ServerLink& Link() { return _link; }

 private:
  using Values = std::map<QString, QString>;

  struct Fetched {
    Values values;
    /// The user it was fetched for; empty for nobody.
    QString uid;
    QDateTime time;
    bool isActivated = false;
  };

  Task<> FetchFromServerAsync();
  void Fail(FetchFailureReason reason, const QString& message);
  void Record(const char* outcome, const QString& detail = {});
  std::optional<QString> ValueOf(const QString& key) const;
  QString CurrentUid() const;

  void Save() const;
  void Restore();

  Journal& _journal;
  AuthService& _auth;
  QString _cacheFile;
  ServerLink _link;
  Values _defaults;
  Values _active;
  std::optional<Fetched> _fetched;
  FetchInfo _info;
};
