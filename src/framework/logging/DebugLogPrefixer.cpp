/*
 * Supplies the console writers for a named logger and carries exceptions, failures and events to
 * the main thread. Whatever is sent there is captured by value, so neither the logger nor the
 * caller's arguments need to outlive the call.
 */
#include "framework/logging/DebugLogPrefixer.h"

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "framework/logging/ExceptionText.h"
#include "framework/threading/ThreadHelper.h"
#include "platform/CrashReporter.h"

namespace {

void LogInDebugBuilds(const QString& line) {
  if (Application::Build().isDebug) Console::Log(line);
}

}  // namespace

DebugLogPrefixer DebugLogPrefixer::Get(const QString& prependMessage) {
  return {prependMessage,
          {.writeVerboseMessage = LogInDebugBuilds,
           .writeLogMessage = [](const QString& line) { Console::Log(line); },
           .writeWarningMessage = [](const QString& line) { Console::Warning(line); },
           .writeErrorMessage = [](const QString& line) { Console::Error(line); }}};
}

void DebugLogPrefixer::Log(const std::exception_ptr& exception, const QString& source, bool fullStackTrace,
                           bool logCrashReport) const {
  if (!exception) return;
  // The writer is copied out of the logger, so the task does not hold a pointer to it.
  ThreadHelper::RunOnMainThread([=, write = _writers.writeErrorMessage] {
    WriteExceptionError(write, exception, source, fullStackTrace, logCrashReport);
  });
}

void DebugLogPrefixer::LogEvent(const QString& eventName, const Analytics::Parameters& parameters) const {
  ThreadHelper::RunOnMainThread([=] { Analytics::Get().LogEvent(eventName, parameters); });
}

// An aggregate writes no line of its own; its members are written one by one instead. With source
// "Load" they appear under "Load/inner", and those of a nested aggregate under "Load/inner/inner".
void DebugLogPrefixer::WriteExceptionError(Writer write, const std::exception_ptr& exception, const QString& source,
                                           bool fullStackTrace, bool logCrashReport) {
  const auto text = ExceptionText::Of(exception, source, fullStackTrace);
  if (text.aggregate) {
    for (const auto& member : text.aggregate->Members()) {
      WriteExceptionError(write, member, source + "/inner", fullStackTrace, logCrashReport);
    }
    return;
  }
  write(text.line);
  // Each member of an aggregate reaches this point by itself and so gets its own crash record.
  if (logCrashReport && text.culprit) CrashReporter::Get().RecordException(text.culprit);
}

void DebugLogPrefixer::LogFailure(const std::exception_ptr& exception, const QString& source,
                                  const QString& message) const {
  // One task for both, so that the message comes before its exception. If the exception is null,
  // only the message is written.
  ThreadHelper::RunOnMainThread([=, logger = *this] {
    logger.LogError(message);
    logger.Log(exception, source);
  });
}
