// Ways to make and combine tasks.
#pragma once

#include "engine/tasks/TaskSource.h"

namespace Tasks {

/// A task that has succeeded already.
inline Task<> Completed() {
  const TaskSource<> done;
  done.SetResult();
  return done.GetTask();
}

/// Ends after `seconds` of real time, or cancelled as soon as `token` is.
Task<> Delay(double seconds, CancellationToken token = {});

/// A task that has failed already.
template <class T = void>
Task<T> Failed(std::exception_ptr error) {
  const TaskSource<T> failed;
  failed.SetError(std::move(error));
  return failed.GetTask();
}

/// The task that `call` returns, or, when the call itself throws, a task that has failed with that, so that a refusal
/// at the call and a failure later take one road.
template <class Call, class T = typename std::invoke_result_t<Call&>::ValueType>
Task<T> Started(Call&& call) {
  try {
    return call();
  } catch (...) {
    return Failed<T>(std::current_exception());
  }
}

/// Ends with the position of the first task to finish, however that one ended. The others run on, and their outcome
/// is taken as seen, also when they end after the app: the caller has made its choice.
template <class... T>
Task<int> WhenAny(const Task<T>&... tasks) {
  const TaskSource<int> first;
  int position = 0;
  const Owner always{CancellationToken()};
  (tasks.OnFinished(always, [first, own = position++](const auto&) { first.SetResult(own); }), ...);
  return first.GetTask();
}

/// Ends when all have finished, with the first failure among them, or else cancelled if any was.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
  for (const auto& task : tasks) co_await task.Settled();
  for (const auto& task : tasks) {
    if (task.Failed()) task.Result();
  }
  for (const auto& task : tasks) task.Result();
}

/// The outcome of `task`, or cancellation as soon as `token` is cancelled. The task itself runs on.
template <class T>
Task<T> UnlessCancelled(Task<T> task, CancellationToken token) {
  const TaskSource<> cancelled;
  const auto registration = token.OnCancelled([cancelled] { cancelled.SetResult(); });
  if (co_await WhenAny(task, cancelled.GetTask()) != 0) throw CancelledError();
  co_return task.Result();
}

}  // namespace Tasks
