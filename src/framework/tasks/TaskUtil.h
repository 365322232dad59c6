// Retries with back-off, time limits, frame waits, and cancellation by a scene load. All times are real time.
#pragma once

#include "engine/tasks/Tasks.h"
#include "framework/tasks/ScopedToken.h"

namespace TaskUtil {

/// The waits between attempts are 1, 2, 4, 8... or 1, 2, 3, 4... times the base.
enum class BackoffType { Exponential, Linear };

struct RetryOptions {
  double backoffBaseSeconds = 1;
  /// Attempts count from 0. An error from either callback fails the whole operation.
  std::function<void(int attempt, const std::exception_ptr& error)> onAttemptFailed = {};
  std::function<void(const AggregateError& errors)> onRetriesExhausted = {};
  BackoffType backoffType = BackoffType::Exponential;
};

namespace detail {

double BackoffSeconds(const RetryOptions& options, int attempt);
void LogRetry(const QString& name, int attempt, int attemptCount);
[[noreturn]] void GiveUp(std::vector<std::exception_ptr> errors, const RetryOptions& options);
[[noreturn]] void ThrowTimeout(double timeoutSeconds);

template <class T>
Task<T> NewAttempt(auto& taskFactory, const std::optional<Task<T>>& previous) try {
  Task<T> task = taskFactory();
  if (task == previous) throw Error("factory returned the same task instance. They must be new instances");
  return task;
} catch (...) {
  throw Error("factory threw an exception", std::current_exception());
}

}  // namespace detail

/// Makes at least one attempt, each a new task from the factory, and fails with an `AggregateError` when all have
/// failed. A cancelled attempt or a factory that throws ends it at once.
///
/// An attempt with a result is always awaited to its end. One without is abandoned when the token is cancelled, and
/// its error is reported inside an `AggregateError` of its own.
template <class Factory, class T = typename std::invoke_result_t<Factory&>::ValueType>
Task<T> CreateRetryableTask(Factory taskFactory, QString name, int numAttempts, CancellationToken cancelToken,
                            RetryOptions options = {}) {
  constexpr bool kHasResult = !std::is_void_v<T>;
  const int attemptCount = std::max(numAttempts, 1);
  std::vector<std::exception_ptr> errors;
  std::optional<Task<T>> task;

  for (int attempt = 0; attempt < attemptCount; ++attempt) {
    cancelToken.ThrowIfCancelled();
    task = detail::NewAttempt(taskFactory, task);
    if (attempt > 0) {
      cancelToken.ThrowIfCancelled();
      detail::LogRetry(name, attempt, attemptCount);
    }

    const Task<T> outcome = kHasResult ? *task : Tasks::UnlessCancelled(*task, cancelToken);
    co_await outcome.Settled();
    if (!outcome.Failed()) co_return outcome.Result();

    errors.push_back(kHasResult ? outcome.Failure() : std::make_exception_ptr(AggregateError({outcome.Failure()})));
    if (options.onAttemptFailed) options.onAttemptFailed(attempt, errors.back());
    if (attempt + 1 < attemptCount) co_await Tasks::Delay(detail::BackoffSeconds(options, attempt), cancelToken);
  }
  detail::GiveUp(std::move(errors), options);
}

/// The outcome of `task`, or a `TimeoutError` while the task runs on. Zero seconds or less set no limit. The token is
/// looked at only before the wait begins.
template <class T>
Task<T> WithTimeout(Task<T> task, CancellationToken cancellationToken, double timeoutSeconds,
                    std::function<void()> onTimeout = {}) {
  if (task.IsFinished()) co_return task.Result();
  cancellationToken.ThrowIfCancelled();
  if (timeoutSeconds <= 0) co_return co_await task;

  CancellationSource deadline;
  deadline.CancelAfter(timeoutSeconds);
  co_await Tasks::UnlessCancelled(task, deadline.Token()).Settled();
  if (task.IsFinished()) co_return task.Result();
  if (onTimeout) onTimeout();
  detail::ThrowTimeout(timeoutSeconds);
}

/// A cancellation is noticed in the next frame.
Task<> WaitForFramesTask(int frames, CancellationToken cancelToken = {});

/// Cancelled by the next load of a scene with exactly this name.
ScopedToken CreateSceneLoadedCancellationToken(const QString& sceneName);

}  // namespace TaskUtil
