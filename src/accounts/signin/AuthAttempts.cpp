#include "accounts/signin/AuthAttempts.h"

#include <cmath>

#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "framework/logging/ULog.h"

namespace AuthAttempts {
namespace {

constexpr double kMsPerMinute = 60'000;

/// The local wall-clock time as if it were universal, which is how the stamp is written and read.
qint64 LocalWallClockMs(const QDateTime& local) {
  return local.toMSecsSinceEpoch() + static_cast<qint64>(local.offsetFromUtc()) * 1000;
}

QDateTime Epoch() {
  return {QDate(1970, 1, 1), QTime(0, 0), Qt::UTC};
}

}  // namespace

Limits ParseLimits(const Limits& current, const QString& maxAttempts, const QString& waitTimeMinutes) {
  Limits limits = current;
  bool maxParses = false;
  bool waitParses = false;
  const int max = maxAttempts.trimmed().toInt(&maxParses, 10);
  if (maxParses) limits.maxAttempts = max;
  const int wait = waitTimeMinutes.trimmed().toInt(&waitParses, 10);
  if (waitParses) limits.waitTimeMinutes = wait;
  if (!maxParses) {
    ULog::LogError("AuthHandler - SetConfigs(): unable to parse max auth attempts from '" + maxAttempts + "'");
  }
  if (!waitParses) {
    ULog::LogError("AuthHandler - SetConfigs(): unable to parse auth wait time from '" + waitTimeMinutes + "'");
  }
  if (!maxParses || !waitParses) {
    ULog::Log("one of the following is bad int format: '" + maxAttempts + "' or '" + waitTimeMinutes + "'");
  }
  return limits;
}

void IncrementUserAuthAttempts() {
  Preferences::SetInt(kNumAuthAttempts, UserAuthAttempts() + 1);
  Preferences::Save();
}

int UserAuthAttempts() {
  return Preferences::GetInt(kNumAuthAttempts, 0);
}

void SetUserCanAuth(bool canAuth) {
  Preferences::SetInt(kCanAuth, canAuth ? 1 : 0);
  if (canAuth) Preferences::SetInt(kNumAuthAttempts, 0);
  Preferences::Save();
}

bool GetUserCanAuth() {
  return Preferences::GetInt(kCanAuth, 1) == 1;
}

void SaveLastAuthAttempt() {
  Preferences::SetString(kLastAuthAttempt, QString::number(LocalWallClockMs(Time::LocalNow())));
  Preferences::Save();
}

QDateTime GetLastAuthAttempt() {
  const QString stamp = Preferences::GetString(kLastAuthAttempt);
  if (stamp.isEmpty()) return Epoch();
  bool isNumber = false;
  const double ms = stamp.toDouble(&isNumber);
  if (isNumber && std::isfinite(ms)) return Epoch().addMSecs(static_cast<qint64>(ms));
  // A stamp that cannot be read must not lift a lock: it counts as an attempt just now, and is written so, so that the
  // waiting time starts once instead of never ending.
  SaveLastAuthAttempt();
  return Epoch().addMSecs(LocalWallClockMs(Time::LocalNow()));
}

bool PastTimeLimit(const Limits& limits) {
  const double elapsedMs =
      static_cast<double>(LocalWallClockMs(Time::LocalNow()) - GetLastAuthAttempt().toMSecsSinceEpoch());
  return elapsedMs / kMsPerMinute >= limits.waitTimeMinutes;
}

void PostPasswordSubmit(const Limits& limits) {
  // Wrong passwords further apart than the waiting time do not add up.
  if (PastTimeLimit(limits)) {
    Preferences::SetInt(kNumAuthAttempts, 0);
    Preferences::Save();
  }
  const int counted = UserAuthAttempts();
  if (counted >= limits.maxAttempts) return SetUserCanAuth(false);
  IncrementUserAuthAttempts();
  if (counted + 1 >= limits.maxAttempts) SetUserCanAuth(false);
  SaveLastAuthAttempt();
}

bool CanSubmitPassword(const Limits& limits) {
  if (GetUserCanAuth()) return true;
  if (!PastTimeLimit(limits)) return false;
  SetUserCanAuth(true);
  return true;
}

}  // namespace AuthAttempts
