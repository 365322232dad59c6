// The hosted remote-configuration service: in-app defaults, fetched values for the signed-in user, typed readings.
#pragma once

#include <QDateTime>
#include <QStringList>

#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "platform/Service.h"

/// Answers in a later frame. Main thread only.
class RemoteConfigService : public Service<RemoteConfigService> {
 public:
  enum class LastFetchStatus { Success, Failure, Pending };
  enum class FetchFailureReason { Invalid, Throttled, Error };

  struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    QDateTime fetchTime;
    QDateTime throttledEndTime;
  };

  /// An object of keys to texts, numbers or truth values.
  virtual Task<> SetDefaultsAsync(Json defaults) = 0;
  /// Nothing for the service's own cache expiry; zero fetches from the server in any case.
  virtual Task<> FetchAsync(std::optional<double> cacheExpirySeconds) = 0;
  /// True when fetched values were activated, false when they had been already.
  virtual Task<bool> ActivateAsync() = 0;
  virtual FetchInfo Info() const = 0;

  /// A key with neither a default nor a fetched value reads as empty text, zero or false.
  virtual QString GetString(const QString& key) const = 0;
  virtual bool GetBoolean(const QString& key) const = 0;
  virtual qint64 GetLong(const QString& key) const = 0;
  /// Throws `FormatError` for a text that is no number.
  virtual double GetDouble(const QString& key) const = 0;
  virtual QStringList GetKeysByPrefix(const QString& prefix) const = 0;
};
