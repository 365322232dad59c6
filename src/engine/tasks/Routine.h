// A frame-stepped coroutine that whoever starts it can stop.
#pragma once

#include "engine/tasks/Task.h"

/// A started routine. Dropping the handle lets it run on.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Coroutine> coroutine) : _coroutine(std::move(coroutine)) {}

  bool IsRunning() const { return !_coroutine.expired(); }
  void Stop() const;

 private:
  std::weak_ptr<Coroutine> _coroutine;
};

/// Does nothing until it is started, as a rule by `Component::StartRoutine`, or awaited by another coroutine, with
/// which it then stops. Like a Task, a member routine of a QObject never resumes after that object is destroyed.
class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::PromiseBase<void> {
    using PromiseBase::PromiseBase;
    Routine get_return_object();
    auto initial_suspend() noexcept {
      struct Awaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> frame) noexcept { frame.promise().Control().Suspend(); }
      };
      return Awaiter{};
    }
    void return_void() { _state->value.emplace(); }
  };

  /// Runs the first step now. An error that ends the routine is logged.
  RoutineHandle Start(const Owner& owner) &&;

  auto operator co_await() && {
    RunFirstStep();
    return _task.operator co_await();
  }

 private:
  Routine(Task<> task, std::weak_ptr<Coroutine> coroutine);
  void RunFirstStep() const;

  Task<> _task;
  std::weak_ptr<Coroutine> _coroutine;
  Registration _stopWhenDropped;
};
