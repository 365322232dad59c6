// A task that is finished by hand, for results that arrive through a callback.
#pragma once

#include "engine/tasks/Task.h"

/// Copies share one task. The first outcome wins: later calls return false. A source may be made and read on any
/// thread, but is finished on the main thread, because its waiters resume inside that call.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }

  bool SetResult(detail::TaskValue<T> value = {}) const {
    if (GetTask().IsFinished()) return false;
    _state->value.emplace(std::move(value));
    return Finish(nullptr);
  }

  bool SetError(std::exception_ptr error) const { return Finish(std::move(error)); }
  bool SetError(const std::derived_from<std::exception> auto& error) const {
    return Finish(std::make_exception_ptr(error));
  }
  bool SetCancelled() const { return SetError(CancelledError()); }

 private:
  bool Finish(std::exception_ptr error) const {
    // A waiter may destroy this source.
    const auto state = _state;
    if (state->Status() != TaskStatus::Pending) return false;
    state->Finish(std::move(error));
    return true;
  }

  std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};
