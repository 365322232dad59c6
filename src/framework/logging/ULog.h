// The logging facade: each line goes to the console and, once analytics is on, to the analytics service.
#pragma once

#include <QStringList>

#include "engine/core/Text.h"
#include "platform/Analytics.h"

/// Main thread only, except for the `ThreadSafeQueued` family. Before analytics is on, plain lines reach only the
/// console; events and queued lines wait in `QueuedLogMessages`.
class ULog {
 public:
  class QueuedLogMessages;

  /// Sent as one event, however long. The four after it are sent in pieces.
  static void Log(const QString& text);
  static void LogLong(const QString& text);
  static void LogWarning(const QString& text);
  static void LogError(const QString& text);
  static void LogVerbose(const QString& text);
  static bool IsVerbose();

  /// Replaces "{0}", then "{1}" and so on, and interprets nothing else. An empty optional is written "<null>".
  static void LogFormat(const QString& format, const auto&... args) { Log(Fill(format, {TextOf(args)...})); }
  static void LogErrorFormat(const QString& format, const auto&... args) {
    LogWholeError(Fill(format, {TextOf(args)...}));
  }

  /// With the calling function's name in front.
  static void LogTagged(const QString& message, const QString& memberName = __builtin_FUNCTION());
  static void LogTaggedVerbose(const QString& message, const QString& memberName = __builtin_FUNCTION());
  static void LogErrorTagged(const QString& message, const QString& memberName = __builtin_FUNCTION());

  /// The crash report is made only while analytics is on.
  static void Log(const std::exception_ptr& exception, const QString& source, bool fullStackTrace = false,
                  bool logCrashReport = true);

  static void LogEvent(const QString& name, const Analytics::Parameters& parameters = {});
  static void LogEvent(const QString& name, const QString& parameterName, qint64 value);
  static void LogEvent(const QString& name, const QString& parameterName, const QString& value);

  static void LogThreadSafeQueued(const QString& text);
  static void LogLongThreadSafeQueued(const QString& text);
  static void LogWarningThreadSafeQueued(const QString& text);
  static void LogErrorThreadSafeQueued(const QString& text);
  static void LogVerboseThreadSafeQueued(const QString& text);
  static void LogEventThreadSafeQueued(const QString& name, const Analytics::Parameters& parameters = {});

 private:
  /// True for good from the first time that analytics is seen on.
  static bool IsReadyToLog();
  static void SendWhole(const QString& text);
  static void SendAll(const QString& text);
  static void LogWholeError(const QString& text);

  static QString Fill(QString format, const QStringList& args);
  static QString TextOf(const auto& value) { return Format("{0}", value); }
  template <class T>
  static QString TextOf(const std::optional<T>& value) {
    return value ? TextOf(*value) : "<null>";
  }
};
