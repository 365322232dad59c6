// A named logger that writes through `ULog`, and so reaches the analytics service too.
#pragma once

#include "framework/logging/DebugLogPrefixer.h"

/// `const ULogPrefixer _log = ULogPrefixer::Get<CashOut>();`
///
/// From another thread, the plain operations write in the dispatcher's next frame; the queued ones that take a text
/// reach the console at once.
class ULogPrefixer : public DebugLogPrefixer {
 public:
  static ULogPrefixer Get(const QString& prependMessage);
  template <class T>
  static ULogPrefixer Get() {
    return Get(ShortTypeName<T>());
  }

  void LogLong(const QString& message) const;

  void LogVerboseQueued(const QString& message) const;
  void LogQueued(const QString& message) const;
  void LogLongQueued(const QString& message) const;
  void LogWarningQueued(const QString& warning) const;
  void LogErrorQueued(const QString& error) const;
  /// In the facade's words and by its rule for crash reports.
  void LogQueued(const std::exception_ptr& exception, const QString& source, bool fullStackTrace = false,
                 bool logCrashReport = true) const;
  /// Waits for analytics to be on, which `LogEvent` does not.
  void LogEventQueued(const QString& eventName, const Analytics::Parameters& parameters = {}) const;

 private:
  using DebugLogPrefixer::DebugLogPrefixer;
};
