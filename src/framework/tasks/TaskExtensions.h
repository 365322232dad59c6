// Times tasks, hears of the failures of tasks that nobody awaits, and turns a token into a task.
#pragma once

#include "engine/Application.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "framework/threading/ThreadDetect.h"

class TaskExtensions {
 public:
  using ErrorHandler = std::function<void(const std::exception_ptr& error)>;

  /// Always on in a debug build.
  static bool DebugTiming() { return _debugTimingOverride || Application::Build().isDebug; }
  static void SetDebugTiming(bool isOn) { _debugTimingOverride = isOn; }

  /// The same outcome as `task`. With timing on, a console line tells how long it took.
  template <class T>
  static Task<T> MeasureTime(Task<T> task, const QString& taskName) {
    ThreadDetect::ThrowIfNotMainThread();
    return DebugTiming() ? Timed(std::move(task), taskName) : task;
  }

  /// Unless the app has exited by then, the handler gets a failure inside an `AggregateError` and a cancellation as a
  /// `CancelledError`. Without a handler both are dropped.
  template <class T>
  static void FireAndForget(const Task<T>& task, ErrorHandler errorHandler = {}) {
    task.OnFinished(Application::ExitToken(), [errorHandler = std::move(errorHandler)](const Task<T>& finished) {
      if (!errorHandler || finished.Succeeded()) return;
      const auto error = finished.Failure();
      errorHandler(finished.Failed() ? std::make_exception_ptr(AggregateError({error})) : error);
    });
  }

  /// The convention of work that nobody awaits: a cancellation (its owner gone, the app quitting) ends it with a
  /// console warning, and any other failure goes to the exception log under `source`.
  template <class T>
  static void FireAndForget(const Task<T>& task, QString source) {
    FireAndForget(task, [source = std::move(source)](const std::exception_ptr& error) { LogFailure(error, source); });
  }

  /// Ends only by being cancelled with the token.
  static Task<> AsTask(const CancellationToken& token);

 private:
  template <class T>
  static Task<T> Timed(Task<T> task, QString taskName) {
    const double start = Time::Now(TimeBase::Real);
    co_await task.Settled();
    LogTiming(taskName, start);
    co_return task.Result();
  }

  static void LogTiming(const QString& taskName, double start);
  static void LogFailure(const std::exception_ptr& error, const QString& source);

  static inline bool _debugTimingOverride = false;
};
