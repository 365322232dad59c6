/*
 * Passes a named logger's lines to `ULog` by two routes. Plain operations move the whole write to
 * the main thread, while queued texts use the `ThreadSafeQueued` family. Exceptions and events do
 * not go through `FormatMessage`.
 */
#include "framework/logging/ULogPrefixer.h"

#include "engine/Application.h"
#include "framework/FrameworkHooks.h"
#include "framework/logging/ULog.h"
#include "framework/threading/ThreadHelper.h"

namespace {

// Fixes the target at compile time, so each instance is a plain function that fits a writer slot.
// The parameter's type also picks the text overload of `ULog::Log`. The line is copied, as the
// call may run later.
template <void (*Write)(const QString&)>
void OnMainThread(const QString& line) {
  ThreadHelper::RunOnMainThread([line] { Write(line); });
}

// Looser than `ULog::IsVerbose`: a debug build is enough, and analytics need not be on. A line
// that fails the test does not reach the console either.
void LogIfVerbose(const QString& line) {
  if (FrameworkHooks::Get().isVerboseLoggingEnabled() || Application::Build().isDebug) ULog::LogLong(line);
}

}  // namespace

ULogPrefixer ULogPrefixer::Get(const QString& prependMessage) {
  return {prependMessage,
          {.writeVerboseMessage = OnMainThread<LogIfVerbose>,
           .writeLogMessage = OnMainThread<ULog::Log>,
           .writeWarningMessage = OnMainThread<ULog::LogWarning>,
           .writeErrorMessage = OnMainThread<ULog::LogError>}};
}

void ULogPrefixer::LogLong(const QString& message) const {
  OnMainThread<ULog::LogLong>(FormatMessage(message));
}

void ULogPrefixer::LogVerboseQueued(const QString& message) const {
  ULog::LogVerboseThreadSafeQueued(FormatMessage(message));
}

void ULogPrefixer::LogQueued(const QString& message) const {
  ULog::LogThreadSafeQueued(FormatMessage(message));
}

void ULogPrefixer::LogLongQueued(const QString& message) const {
  ULog::LogLongThreadSafeQueued(FormatMessage(message));
}

void ULogPrefixer::LogWarningQueued(const QString& warning) const {
  ULog::LogWarningThreadSafeQueued(FormatMessage(warning));
}

void ULogPrefixer::LogErrorQueued(const QString& error) const {
  ULog::LogErrorThreadSafeQueued(FormatMessage(error));
}

void ULogPrefixer::LogQueued(const std::exception_ptr& exception, const QString& source, bool fullStackTrace,
                             bool logCrashReport) const {
  // Copying the exception pointer keeps the error alive until the main thread has logged it.
  ThreadHelper::RunOnMainThread([=] { ULog::Log(exception, source, fullStackTrace, logCrashReport); });
}

void ULogPrefixer::LogEventQueued(const QString& eventName, const Analytics::Parameters& parameters) const {
  ULog::LogEventThreadSafeQueued(eventName, parameters);
}
