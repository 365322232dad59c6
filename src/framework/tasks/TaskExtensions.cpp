/*
 * Completes a task from a token's cancellation callback, and writes the console and log lines for
 * the timings and failures that the header's templates gather.
 */
#include "framework/tasks/TaskExtensions.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/tasks/TaskSource.h"
#include "framework/logging/ULog.h"

Task<> TaskExtensions::AsTask(const CancellationToken& token) {
  const TaskSource<> source;
  // The callback keeps its own copy of the source, and `Detach` lets it outlive this call.
  token.OnCancelled([source] { source.SetCancelled(); }).Detach();
  return source.GetTask();
}

void TaskExtensions::LogTiming(const QString& taskName, double start) {
  const double end = Time::Now(TimeBase::Real);
  // The cast drops the fraction, so without the tolerance a value a hair under 5 would print as 4.
  const auto milliseconds = static_cast<qint64>((end - start + Time::kTolerance) * 1000);
  Console::Log(Format("[PERF] {0}: {1} ms (start {2:.2f}s, end {3:.2f}s)", taskName, milliseconds, start, end));
}

void TaskExtensions::LogFailure(const std::exception_ptr& error, const QString& source) {
  if (ErrorAs<CancelledError>(error)) return Console::Warning(source + ": cancelled");
  ULog::Log(error, source);
}
