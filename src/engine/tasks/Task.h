// Work that ends later in a value, an error or cancellation, and the coroutine type that produces it.
#pragma once

#include "engine/core/Errors.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/TaskState.h"

template <class T = void>
class Task;

namespace detail {

template <class T>
class PromiseBase {
 public:
  PromiseBase() = default;

  /// For a member coroutine the first argument is `*this`.
  template <class Self, class... Args>
  explicit PromiseBase(Self& self, Args&...) {
    if constexpr (std::derived_from<Self, QObject>) {
      _object = &self;
    } else if constexpr (requires { self.weak_from_this(); }) {
      _keepAlive = self.weak_from_this().lock();
    }
  }

  /// Waiters hear of the outcome only here, after the coroutine's locals have cleaned up.
  ~PromiseBase() {
    _coroutine->Forget();
    if (!_state->value && !_error) _error = std::make_exception_ptr(CancelledError());
    _state->Finish(_error);
  }

  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { _error = std::current_exception(); }

  Coroutine& Control() { return *_coroutine; }

 protected:
  Task<T> Adopt(std::coroutine_handle<> frame) {
    _coroutine = std::make_shared<Coroutine>(frame);
    _coroutine->AddOwner(Owner::App());
    if (_object) _coroutine->AddOwner(_object);
    return Task<T>(_state);
  }

  std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();

 private:
  std::shared_ptr<Coroutine> _coroutine;
  const QObject* _object = nullptr;
  std::shared_ptr<const void> _keepAlive;
  std::exception_ptr _error;
};

template <class T>
struct Promise : PromiseBase<T> {
  using PromiseBase<T>::PromiseBase;
  Task<T> get_return_object() { return this->Adopt(std::coroutine_handle<Promise>::from_promise(*this)); }
  void return_value(T value) { this->_state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
  using PromiseBase::PromiseBase;
  Task<> get_return_object();
  void return_void() { _state->value.emplace(); }
};

}  // namespace detail

/// A coroutine that returns a Task starts at once. Copies share one outcome, and waiters resume in the order they
/// began to wait. Dropping the Task does not stop the work; a failure that nobody saw is logged.
///
/// A member coroutine of a QObject never resumes after that object is destroyed: its locals are cleaned up and its
/// task ends cancelled. A member coroutine of an `enable_shared_from_this` class keeps its object alive instead.
/// Coroutines run on the main thread and take their parameters by value.
template <class T>
class Task {
 public:
  using promise_type = detail::Promise<T>;
  using ValueType = T;

  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

  TaskStatus Status() const { return _state->Status(); }
  bool IsFinished() const { return Status() != TaskStatus::Pending; }
  bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
  bool Failed() const { return Status() == TaskStatus::Failed; }
  bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }

  /// The error of a failed or cancelled task; otherwise null.
  std::exception_ptr Failure() const { return _state->Failure(); }

  /// The value of a finished task; throws what it failed with.
  T Result() const {
    _state->ThrowUnlessSucceeded();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a task that succeeded holds its value.
    if constexpr (!std::is_void_v<T>) return *_state->value;
  }

  /// Calls `callback(task)` when the task finishes, or at once if it has, unless `owner` is gone by then.
  void OnFinished(Owner owner, std::function<void(const Task&)> callback) const {
    _state->AddWaiter([weak = std::weak_ptr(_state), owner = std::move(owner), callback = std::move(callback)] {
      if (owner.IsGone()) return;
      const Task task(weak.lock());
      task._state->MarkObserved();
      callback(task);
    });
  }

  auto operator co_await() const {
    struct Awaiter : Waiter {
      T await_resume() const { return this->task.Result(); }
    };
    return Awaiter{{*this}};
  }

  /// Waits without throwing and yields the finished task. For failure paths that must wait too, which a `catch`
  /// block cannot: `if (const auto done = co_await Work().Settled(); !done.Succeeded()) co_await Undo();`
  auto Settled() const {
    struct Awaiter : Waiter {
      Task await_resume() const {
        this->task._state->MarkObserved();
        return this->task;
      }
    };
    return Awaiter{{*this}};
  }

  bool operator==(const Task&) const = default;

 private:
  struct Waiter;

  std::shared_ptr<detail::TaskState<T>> _state;
};

template <class T>
struct Task<T>::Waiter {
  Task task;

  bool await_ready() const { return task.IsFinished(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    Coroutine& coroutine = frame.promise().Control();
    task._state->AddWaiter(coroutine.Resumer(task._state));
    coroutine.Suspend();
  }
};

inline Task<> detail::Promise<void>::get_return_object() {
  return Adopt(std::coroutine_handle<Promise>::from_promise(*this));
}
