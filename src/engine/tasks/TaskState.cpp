/*
 * Settles an outcome and tells those who wait for it. `Finish` stores the error and status under
 * the lock, then runs the waiters outside it, where one may add another without deadlock. Reading
 * a failure marks it observed, and the destructor reports only what nobody observed.
 */
#include "engine/tasks/TaskState.h"

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"

namespace detail {

TaskOutcome::~TaskOutcome() {
  if (_status != TaskStatus::Failed || _isObserved) return;
  if (_endedAfterTheApp) {
    Console::Warning("work that failed while the app was ending: " + MessageOf(_error));
  } else {
    Console::ReportUnhandled(_error);
  }
}

std::exception_ptr TaskOutcome::Failure() {
  if (_status == TaskStatus::Pending) return nullptr;
  _isObserved = true;
  return _error;
}

void TaskOutcome::LeaveToStoppedWaiter() {
  if (_status != TaskStatus::Failed || _isObserved.exchange(true)) return;
  Console::Warning("a coroutine that ended with its owner had waited for what failed: " + MessageOf(_error));
}

void TaskOutcome::ThrowUnlessSucceeded() {
  if (_status == TaskStatus::Pending) throw InvalidOperationError("the task has not finished");
  if (const auto error = Failure()) std::rethrow_exception(error);
}

void TaskOutcome::AddWaiter(std::function<void()> waiter) {
  {
    const std::scoped_lock lock(_mutex);
    // Checked under the lock that `Finish` takes, so a waiter either gets into the list it swaps
    // out or sees the final status and runs at once.
    if (_status == TaskStatus::Pending) return _waiters.push_back(std::move(waiter));
  }
  Console::Guarded(waiter);
}

void TaskOutcome::Finish(std::exception_ptr error) {
  std::vector<std::function<void()>> waiters;
  {
    const std::scoped_lock lock(_mutex);
    _error = std::move(error);
    _endedAfterTheApp = !Application::IsPlaying();
    // Stored after the error, because `Failure` reads without the lock: whoever sees an end here
    // must find `_error` in place.
    _status = !_error                           ? TaskStatus::Succeeded
              : ErrorAs<CancelledError>(_error) ? TaskStatus::Cancelled
                                                : TaskStatus::Failed;
    waiters.swap(_waiters);
  }
  for (const auto& waiter : waiters) Console::Guarded(waiter);
}

}  // namespace detail
