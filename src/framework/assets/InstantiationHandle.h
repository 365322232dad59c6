// The handle of one asynchronous instantiation of a template: valid from the start of the instantiation until it is
// released, and releasing it destroys the instance.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Tasks.h"

/// Copies share one instantiation. Releasing is safe at any moment: before the instance exists (it then never
/// appears), after it was destroyed by others, and more than once. T is a component; it may be incomplete here.
template <class T>
class InstantiationHandle {
 public:
  /// Not valid.
  InstantiationHandle() = default;

  struct State {
    TaskSource<QPointer<T>> done;
    QPointer<QQuickItem> instance;
    bool released = false;
  };

  explicit InstantiationHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

  bool IsValid() const { return _state && !_state->released; }
  /// Cancelled for a handle that is not valid.
  TaskStatus Status() const { return IsValid() ? GetTask().Status() : TaskStatus::Cancelled; }
  bool IsDone() const { return Status() != TaskStatus::Pending; }
  bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
  /// The component, or null until it exists, after a failure, and once it or its object has gone.
  T* Result() const {
    if (!Succeeded()) return nullptr;
    T* component = GetTask().Result().data();
    return IsLive(component) ? component : nullptr;
  }
  std::exception_ptr Failure() const { return IsValid() ? GetTask().Failure() : nullptr; }
  /// Ends in the component, a failure, or cancellation when the handle is released first.
  Task<QPointer<T>> GetTask() const {
    return _state ? _state->done.GetTask() : Tasks::Failed<QPointer<T>>(std::make_exception_ptr(CancelledError()));
  }
  /// The component once the instantiation has finished within the call, which it does for a template that was
  /// loaded before and made synchronously. Throws otherwise, and for a failure.
  T* WaitForCompletion() const {
    if (!IsDone()) throw InvalidOperationError("the template is not loaded yet");
    return GetTask().Result().data();
  }

  /// Destroys the instance, now or as soon as it exists, and makes the handle invalid.
  void Release() {
    if (!IsValid()) return;
    _state->released = true;
    SceneObject::Destroy(_state->instance);
    _state->done.SetCancelled();
  }

  bool operator==(const InstantiationHandle& other) const { return _state == other._state; }

 private:
  std::shared_ptr<State> _state;
};
