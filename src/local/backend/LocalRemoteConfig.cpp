#include "local/backend/LocalRemoteConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <set>

#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "platform/BackendError.h"

namespace {

constexpr int kTooManyRequests = 429;

QString TextOf(const Json& value) {
  if (value.is_string()) return value.get<QString>();
  return QString::fromStdString(value.dump());
}

Json ValuesJson(const std::map<QString, QString>& values) {
  Json object = Json::object();
  for (const auto& [key, value] : values) object[key.toStdString()] = value;
  return object;
}

std::map<QString, QString> ValuesFrom(const Json& object) {
  std::map<QString, QString> values;
  if (!object.is_object()) return values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) values[QString::fromStdString(key)] = value.get<QString>();
  }
  return values;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(Journal& journal, AuthService& auth, QString cacheFile, QUrl server)
    : _journal(journal), _auth(auth), _cacheFile(std::move(cacheFile)), _link(std::move(server)) {
  Restore();
}

LocalRemoteConfig::~LocalRemoteConfig() {
  Owner::End(this);
}

Task<> LocalRemoteConfig::SetDefaultsAsync(Json defaults) {
  for (const auto& [key, value] : defaults.items()) _defaults[QString::fromStdString(key)] = TextOf(value);
  co_await Wait::NextFrame();
}

Task<> LocalRemoteConfig::FetchAsync(std::optional<double> cacheExpirySeconds) {
  const double maxAgeMs = cacheExpirySeconds.value_or(kDefaultCacheExpirySeconds) * 1000;
  const QDateTime now = Time::UtcNow();
  // Values fetched for somebody else are never served from the cache.
  if (_fetched && _fetched->uid == CurrentUid() && static_cast<double>(_fetched->time.msecsTo(now)) < maxAgeMs) {
    co_await Wait::NextFrame();
    _info.lastFetchStatus = LastFetchStatus::Success;
    _info.fetchTime = _fetched->time;
    Record("cached");
    co_return;
  }
  if (_info.throttledEndTime.isValid() && now < _info.throttledEndTime) {
    co_await Wait::NextFrame();
    Fail(FetchFailureReason::Throttled, "fetches are throttled until " + _info.throttledEndTime.toString(Qt::ISODate));
  }
  co_await FetchFromServerAsync();
}

Task<bool> LocalRemoteConfig::ActivateAsync() {
  const bool isNew = _fetched && !_fetched->isActivated;
  if (isNew) {
    _active = _fetched->values;
    _fetched->isActivated = true;
    Save();
  }
  co_await Wait::NextFrame();
  co_return isNew;
}

QString LocalRemoteConfig::GetString(const QString& key) const {
  return ValueOf(key).value_or(QString());
}

bool LocalRemoteConfig::GetBoolean(const QString& key) const {
  static const QStringList kTrue = {"1", "true", "t", "yes", "y", "on"};
  return kTrue.contains(GetString(key).trimmed().toLower());
}

qint64 LocalRemoteConfig::GetLong(const QString& key) const {
  const QString text = GetString(key).trimmed();
  bool isNumber = false;
  if (const qint64 whole = text.toLongLong(&isNumber); isNumber) return whole;
  const double number = QLocale::c().toDouble(text, &isNumber);
  return isNumber ? static_cast<qint64>(number) : 0;
}

double LocalRemoteConfig::GetDouble(const QString& key) const {
  const QString text = GetString(key).trimmed();
  if (text.isEmpty()) return 0;
  bool isNumber = false;
  const double number = QLocale::c().toDouble(text, &isNumber);
  if (!isNumber) throw FormatError("'" + text + "' is not a number");
  return number;
}

QStringList LocalRemoteConfig::GetKeysByPrefix(const QString& prefix) const {
  std::set<QString> keys;
  for (const Values* values : {&_defaults, &_active}) {
    for (const auto& [key, value] : *values) {
      if (key.startsWith(prefix)) keys.insert(key);
    }
  }
  return {keys.begin(), keys.end()};
}

Task<> LocalRemoteConfig::FetchFromServerAsync() {
  const QString uid = CurrentUid();
  QString idToken;
  if (const auto user = _auth.CurrentUser()) {
    const auto token = co_await user->TokenAsync(false).Settled();
    if (token.Succeeded()) idToken = token.Result();
  }
  const ServerLink::Answer answer = co_await _link.PostAsync("/remoteConfig/fetch", Json::object(), idToken);
  if (answer.Succeeded()) {
    _fetched = Fetched{.values = ValuesFrom(answer.body.value("entries", Json())), .uid = uid, .time = Time::UtcNow()};
    _info.lastFetchStatus = LastFetchStatus::Success;
    _info.lastFetchFailureReason = FetchFailureReason::Invalid;
    _info.fetchTime = _fetched->time;
    Save();
    Record("ok");
    co_return;
  }
  if (answer.httpStatus == kTooManyRequests) {
    const int seconds = answer.body.value("error", Json::object()).value("retryAfterSeconds", 60);
    _info.throttledEndTime = Time::UtcNow().addSecs(seconds);
    Fail(FetchFailureReason::Throttled, answer.ErrorMessage());
  }
  Fail(FetchFailureReason::Error, answer.ErrorMessage());
}

void LocalRemoteConfig::Fail(FetchFailureReason reason, const QString& message) {
  _info.lastFetchStatus = LastFetchStatus::Failure;
  _info.lastFetchFailureReason = reason;
  Record(reason == FetchFailureReason::Throttled ? "throttled" : "error", message);
  throw BackendError(static_cast<int>(reason), "The remote settings could not be fetched: " + message);
}

void LocalRemoteConfig::Record(const char* outcome, const QString& detail) {
  Json entry = {{"service", "remote_config"}, {"operation", "fetch"}, {"outcome", outcome}};
  if (!detail.isEmpty()) entry["error"] = detail;
  _journal.Record("server_call", entry);
}

std::optional<QString> LocalRemoteConfig::ValueOf(const QString& key) const {
  if (const auto active = _active.find(key); active != _active.end()) return active->second;
  if (const auto fallback = _defaults.find(key); fallback != _defaults.end()) return fallback->second;
  return std::nullopt;
}

QString LocalRemoteConfig::CurrentUid() const {
  const auto user = _auth.CurrentUser();
  return user ? user->UserId() : QString();
}

void LocalRemoteConfig::Save() const {
  Json record = {{"active", ValuesJson(_active)}};
  if (_fetched) {
    record["fetched"] = {{"values", ValuesJson(_fetched->values)},
                         {"uid", _fetched->uid},
                         {"time", _fetched->time.toMSecsSinceEpoch()},
                         {"activated", _fetched->isActivated}};
  }
  QDir().mkpath(QFileInfo(_cacheFile).path());
  QSaveFile file(_cacheFile);
  if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(record.dump())) < 0 || !file.commit()) {
    Console::Warning("The fetched remote settings cannot be kept: " + file.errorString());
  }
}

void LocalRemoteConfig::Restore() {
  QFile file(_cacheFile);
  if (!file.open(QIODevice::ReadOnly)) return;
  const Json record = Json::parse(file.readAll().toStdString(), nullptr, /*allow_exceptions=*/false);
  if (!record.is_object()) return;
  _active = ValuesFrom(record.value("active", Json()));
  if (const Json fetched = record.value("fetched", Json()); fetched.is_object()) {
    _fetched = Fetched{.values = ValuesFrom(fetched.value("values", Json())),
                       .uid = fetched.value("uid", QString()),
                       .time = QDateTime::fromMSecsSinceEpoch(fetched.value("time", qint64(0)), Qt::UTC),
                       .isActivated = fetched.value("activated", false)};
    _info.lastFetchStatus = LastFetchStatus::Success;
    _info.fetchTime = _fetched->time;
  }
}

#include "moc_LocalRemoteConfig.cpp"
