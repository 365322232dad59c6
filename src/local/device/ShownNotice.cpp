/*
 * Keeps the notice's state in a shared block, so that a timed wait can outlive the owner. Each
 * Show starts a wait with its own number, and that wait ends the notice only if no later Show has
 * raised the count.
 */
#include "local/device/ShownNotice.h"

#include <utility>

#include "engine/tasks/Wait.h"

ShownNotice::ShownNotice(std::function<void()> changed)
    : _state(std::make_shared<State>(State{.changed = std::move(changed)})) {}

void ShownNotice::Show(qint64 id) {
  _state->id = id;
  const int shown = ++_state->shown;
  _state->changed();
  DismissLaterAsync(_state, shown);
}

void ShownNotice::Dismiss() {
  Dismiss(*_state);
}

void ShownNotice::DismissIfShowing(qint64 id) {
  if (id != 0 && id == _state->id) Dismiss();
}

void ShownNotice::Dismiss(State& state) {
  if (std::exchange(state.id, 0) != 0) state.changed();
}

Task<> ShownNotice::DismissLaterAsync(std::weak_ptr<State> state, int shown) {
  // Shows at 0 s and 4 s: the first wait ends at 6 s holding 1 against a count of 2 and does
  // nothing; the second ends the notice at 10 s.
  co_await Wait::Seconds(kSeconds, TimeBase::Real);
  // A newer notice restarted the wait; its own wait ends it.
  if (const auto alive = state.lock(); alive && alive->shown == shown) Dismiss(*alive);
}
