// A stopwatch that writes how long a piece of work took, when it is stopped or goes out of scope.
#pragma once

#include "framework/logging/DebugLogPrefixer.h"

class [[nodiscard]] SimpleProfile {
 public:
  /// One that does not start now stays idle for good. Without a logger the line goes to the console.
  static SimpleProfile Create(const QString& name = "SimpleProfile", bool startNow = true) {
    return {name, std::nullopt, startNow};
  }
  static SimpleProfile Create(const QString& name, const ICustomLogger& logger, bool startNow = true) {
    return {name, logger, startNow};
  }

  ~SimpleProfile();
  Q_DISABLE_COPY_MOVE(SimpleProfile)

  /// Only the first call writes.
  void Stop();

 private:
  SimpleProfile(QString name, std::optional<ICustomLogger> logger, bool startNow);

  QString _timerName;
  std::optional<ICustomLogger> _logger;
  std::optional<double> _runningSince;
};
