/*
 * Shares one state between a source and its tokens: a flag that can be read from other threads,
 * and callbacks keyed by a rising number, so that the map's order is the order of registration.
 * Cancelling sets the flag, then takes out and runs the callbacks one by one.
 */
#include "engine/tasks/Cancellation.h"

#include <atomic>
#include <map>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

struct CancellationToken::State {
  std::atomic<bool> isCancelled = false;
  std::map<std::uint64_t, std::function<void()>> callbacks;
  std::uint64_t nextKey = 0;
};

CancellationToken CancellationToken::Cancelled() {
  const CancellationSource source;
  source.Cancel();
  return source.Token();
}

bool CancellationToken::IsCancelled() const {
  return _state && _state->isCancelled;
}

void CancellationToken::ThrowIfCancelled() const {
  if (IsCancelled()) throw CancelledError();
}

Registration CancellationToken::OnCancelled(std::function<void()> callback) const {
  if (!_state) return {};
  if (_state->isCancelled) {
    callback();
    return {};
  }
  const auto key = _state->nextKey++;
  _state->callbacks.emplace(key, std::move(callback));
  // Holds the state weakly, so a registration may outlive source and tokens.
  return Registration([weak = std::weak_ptr(_state), key] {
    if (const auto state = weak.lock()) state->callbacks.extract(key);
  });
}

CancellationSource::CancellationSource() {
  _token._state = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::Linked(const std::vector<CancellationToken>& tokens) {
  CancellationSource linked;
  // A token that is cancelled already runs its callback here, so the linked source is returned
  // cancelled.
  for (const auto& token : tokens) linked._links.push_back(token.OnCancelled([own = linked._token] { Cancel(own); }));
  return linked;
}

void CancellationSource::MarkCancelled() const {
  _token._state->isCancelled = true;
}

void CancellationSource::CancelAfter(double seconds) {
  _deadline = Scheduler::When(Time::After(seconds, TimeBase::Real), [own = _token] { Cancel(own); });
}

// The token is a copy because a callback may destroy the source.
void CancellationSource::Cancel(CancellationToken token) {
  const auto state = std::move(token._state);
  if (!state) return;
  // Set before the callbacks run, so they see the token as cancelled, and one registered meanwhile
  // runs at once instead of joining the map.
  state->isCancelled = true;
  // One at a time, since a callback may withdraw later ones.
  while (!state->callbacks.empty()) Console::Guarded(state->callbacks.extract(state->callbacks.begin()).mapped());
}
