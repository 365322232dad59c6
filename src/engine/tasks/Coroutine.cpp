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

void Coroutine::Stop() {
  _isStopRequested = true;
  if (_isRunning || !_frame) return;
  const auto keepAlive = shared_from_this();
  std::exchange(_frame, {}).destroy();
}

void Coroutine::Forget() {
  _frame = {};
  _registrations.clear();
}

void Coroutine::Resume() {
  if (_isRunning || !_frame) return;
  // An owner may be gone while its other callbacks, which led here, still run.
  if (ShouldStop()) return Stop();
  _isRunning = true;
  _frame.resume();
}

bool Coroutine::ShouldStop() const {
  return _isStopRequested || std::ranges::any_of(_owners, &CancellationToken::IsCancelled);
}
