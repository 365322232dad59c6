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

/// Ends with the position of the first task to finish, however that one ended. The others run on.
template <class... T>
Task<int> WhenAny(const Task<T>&... tasks) {
  const TaskSource<int> first;
  int position = 0;
  (tasks.OnFinished(Owner::App(), [first, own = position++](const auto&) { first.SetResult(own); }), ...);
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
