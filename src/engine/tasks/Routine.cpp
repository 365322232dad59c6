/*
 * Starts and stops a coroutine through weak pointers, so a handle to one that has ended does
 * nothing.
 */
#include "engine/tasks/Routine.h"

void RoutineHandle::Stop() const {
  if (const auto coroutine = _coroutine.lock()) coroutine->Stop();
}

Routine Routine::promise_type::get_return_object() {
  auto task = Adopt(std::coroutine_handle<promise_type>::from_promise(*this));
  return {std::move(task), Control().weak_from_this()};
}

Routine::Routine(Task<> task, std::weak_ptr<Coroutine> coroutine)
    : _task(std::move(task)),
      _coroutine(std::move(coroutine)),
      _stopWhenDropped([handle = RoutineHandle(_coroutine)] { handle.Stop(); }) {}

RoutineHandle Routine::Start(const Owner& owner) && {
  // Must come first: the Routine is usually a temporary, and dropping it would otherwise stop what
  // was just started.
  _stopWhenDropped.Detach();
  if (const auto coroutine = _coroutine.lock()) coroutine->AddOwner(owner);
  RunFirstStep();
  return RoutineHandle(_coroutine);
}

void Routine::RunFirstStep() const {
  if (const auto coroutine = _coroutine.lock()) coroutine->Resumer()();
}
