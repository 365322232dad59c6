/*
 * Guards a coroutine frame against being resumed or destroyed at the wrong time. Callbacks hold
 * the control object weakly, so they do nothing once it is gone. Stopping destroys a suspended
 * frame at once, but a running one only when it next reaches `Suspend`.
 */
#include "engine/tasks/Coroutine.h"

#include <algorithm>

void Coroutine::AddOwner(const Owner& owner) {
  _owners.push_back(owner.Token());
  _registrations.push_back(owner.Token().OnCancelled([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->Stop();
  }));
}

void Coroutine::Suspend() {
  _isRunning = false;
  if (ShouldStop()) Stop();
}

std::function<void()> Coroutine::Resumer() {
  return [weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->Resume();
  };
}

std::function<void()> Coroutine::Resumer(std::weak_ptr<detail::TaskOutcome> awaited) {
  return [weak = weak_from_this(), awaited = std::move(awaited)] {
    if (const auto self = weak.lock(); self && self->Resume()) return;
    if (const auto outcome = awaited.lock()) outcome->LeaveToStoppedWaiter();
  };
}

void Coroutine::Stop() {
  _isStopRequested = true;
  if (_isRunning || !_frame) return;
  // Destroying the frame destroys the promise, which owns this object. `_frame` is emptied first,
  // so that a nested `Stop` returns early.
  const auto keepAlive = shared_from_this();
  std::exchange(_frame, {}).destroy();
}

void Coroutine::Forget() {
  _frame = {};
  _registrations.clear();
}

bool Coroutine::Resume() {
  if (!_frame) return false;
  // Already running, so the call is dropped, not queued.
  if (_isRunning) return true;
  // An owner may be gone while its other callbacks, which led here, still run.
  if (ShouldStop()) {
    Stop();
    return false;
  }
  _isRunning = true;
  _frame.resume();
  return true;
}

bool Coroutine::ShouldStop() const {
  return _isStopRequested || std::ranges::any_of(_owners, &CancellationToken::IsCancelled);
}
