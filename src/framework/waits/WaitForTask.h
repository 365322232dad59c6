// Waits until a task has finished, however it ends, without throwing.
#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"
#include "framework/threading/ThreadDetect.h"

template <class T = void>
class WaitForTask : public WaitInstruction {
 public:
  explicit WaitForTask(Task<T> task) : AwaitedTask(std::move(task)) { ThreadDetect::ThrowIfNotMainThread(); }

  const Task<T> AwaitedTask;

  bool KeepWaiting() override { return !AwaitedTask.IsFinished(); }
  void Reset() override {
    if constexpr (!std::is_void_v<T>) throw InvalidOperationError("a wait for a result cannot be reused");
  }

  /// Whoever asks has seen a failure, which is then not logged as unhandled.
  bool Success() const { return AwaitedTask.IsFinished() && !AwaitedTask.Failure(); }
  /// A failure is thrown inside an `AggregateError`.
  T Result() const {
    if (AwaitedTask.Failed()) throw AggregateError({AwaitedTask.Failure()});
    if (!Success()) throw InvalidOperationError("task isn't completed");
    return AwaitedTask.Result();
  }
};
