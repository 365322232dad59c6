// A named logger that writes to the console only. Each line starts with its name.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "platform/Analytics.h"

/// A small value that any thread may use. A copy of a derived logger still writes where that logger does.
class DebugLogPrefixer {
 public:
  static DebugLogPrefixer Get(const QString& prependMessage);
  template <class T>
  static DebugLogPrefixer Get() {
    return Get(ShortTypeName<T>());
  }

  const QString& PrependMessage() const { return _prependMessage; }

  void LogVerbose(const QString& message) const { _writers.writeVerboseMessage(FormatMessage(message)); }
  void Log(const QString& message) const { _writers.writeLogMessage(FormatMessage(message)); }
  void LogWarning(const QString& warning) const { _writers.writeWarningMessage(FormatMessage(warning)); }
  void LogError(const QString& error) const { _writers.writeErrorMessage(FormatMessage(error)); }

  /// The line starts with `source` in place of the name. The crash report does not wait for analytics to be on.
  void Log(const std::exception_ptr& exception, const QString& source, bool fullStackTrace = false,
           bool logCrashReport = true) const;

  /// Reports an operation that has not succeeded.
  template <class T>
  void Log(const Task<T>& handle, const QString& source, const QString& message = {}) const {
    if (!handle.Succeeded()) LogFailure(handle.Failure(), source, message);
  }

  /// Straight to the analytics service, whether or not it is on.
  void LogEvent(const QString& eventName, const Analytics::Parameters& parameters = {}) const;

 protected:
  /// Plain functions, so that a line on its way to the main thread does not need its logger any more.
  using Writer = void (*)(const QString& finishedMessage);
  struct Writers {
    Writer writeVerboseMessage;
    Writer writeLogMessage;
    Writer writeWarningMessage;
    Writer writeErrorMessage;
  };

  DebugLogPrefixer(QString prependMessage, Writers writers)
      : _prependMessage(std::move(prependMessage)), _writers(writers) {}

  QString FormatMessage(const QString& message) const { return _prependMessage + ": " + message; }

 private:
  static void WriteExceptionError(Writer write, const std::exception_ptr& exception, const QString& source,
                                  bool fullStackTrace, bool logCrashReport);
  void LogFailure(const std::exception_ptr& exception, const QString& source, const QString& message) const;

  QString _prependMessage;
  Writers _writers;
};

/// Either kind of named logger, held by value.
using ICustomLogger = DebugLogPrefixer;
