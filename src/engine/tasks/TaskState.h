// The outcome that a task and all its copies share, and the waiters to tell when it is there.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

namespace detail {

class TaskOutcome {
 public:
  /// Reports a failure that reached nobody; one that came once the app had begun to end is only a warning, since
  /// whatever would have handled it has ended too.
  ~TaskOutcome();

  TaskStatus Status() const { return _status; }
  std::exception_ptr Failure();
  void MarkObserved() { _isObserved = true; }
  /// The coroutine that waited for this outcome has ended with its owner: a failure that nobody else saw is a warning.
  void LeaveToStoppedWaiter();
  void ThrowUnlessSucceeded();

  void AddWaiter(std::function<void()> waiter);
  /// No error is a success, a `CancelledError` a cancellation. Then calls the waiters in order.
  void Finish(std::exception_ptr error);

 private:
  std::mutex _mutex;
  std::atomic<TaskStatus> _status = TaskStatus::Pending;
  std::atomic<bool> _isObserved = false;
  bool _endedAfterTheApp = false;
  std::exception_ptr _error;
  std::vector<std::function<void()>> _waiters;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskOutcome {
  std::optional<TaskValue<T>> value;
};

}  // namespace detail
