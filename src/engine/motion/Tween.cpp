/*
 * Passes each call on to a TweenState held by weak pointer, so that on an empty handle, or one
 * whose state is gone, changes do nothing and queries give false or 0. Changes go through Change,
 * which returns a copy of the handle for chaining.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/TweenState.h"

Tween Tween::Ease(const QEasingCurve& curve) const {
  return Change([&](TweenState& state) { state.ease = curve; });
}

Tween Tween::Delay(double seconds) const {
  return Change([&](TweenState& state) { state.delay = std::max(seconds, 0.0); });
}

Tween Tween::Loops(int count, LoopType type) const {
  return Change([&](TweenState& state) {
    // A negative count of any size means endless, and 0 is raised to 1.
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.isYoyo = type == LoopType::Yoyo;
  });
}

Tween Tween::Id(const void* id) const {
  return Change([&](TweenState& state) { state.id = id; });
}

Tween Tween::Unscaled(bool isUnscaled) const {
  return Change([&](TweenState& state) { state.base = isUnscaled ? TimeBase::Unscaled : TimeBase::Scaled; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  // There is one callback of this kind, so a second call replaces the first.
  return Change([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
  return Change([&](TweenState& state) { state.onKill = std::move(callback); });
}

Tween Tween::KeepAfterEnd() const {
  return Change([&](TweenState& state) { state.isKeptAfterEnd = true; });
}

Tween Tween::Append(const Tween& tween) const {
  // The step starts at the present length, which then grows: appending tweens of 2 s and 1 s to an
  // empty sequence starts them at 0 and 2.
  return Change([&](TweenState& state) { Insert(state.length, tween); });
}

Tween Tween::AppendInterval(double seconds) const {
  // Adds no step. The longer length delays whatever is appended next, or the sequence's end if
  // nothing is.
  return Change([&](TweenState& state) { state.length += std::max(seconds, 0.0); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  return Change([&](TweenState& state) { InsertCallback(state.length, std::move(callback)); });
}

Tween Tween::Insert(double at, const Tween& tween) const {
  return Change([&](TweenState& state) {
    // The step's duration is read at this moment, so its delay and loops must be set before it is
    // added; later changes do not lengthen the sequence.
    if (auto step = tween._state.lock()) state.Insert(at, std::move(step));
  });
}

Tween Tween::InsertCallback(double at, std::function<void()> callback) const {
  return Change([&](TweenState& state) {
    // A callback is a step that animates nothing; the sequence calls its onComplete when the step
    // reaches its end.
    auto step = std::make_shared<TweenState>(state.owner);
    step->onComplete = std::move(callback);
    state.Insert(at, std::move(step));
  });
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsActive();
}

bool Tween::IsPlaying() const {
  const auto state = _state.lock();
  return state && state->IsPlaying();
}

void Tween::Pause() const {
  Change([&](TweenState& state) { state.isPaused = true; });
}

void Tween::Play() const {
  Change([&](TweenState& state) { state.isPaused = false; });
}

void Tween::Restart() const {
  Change([&](TweenState& state) { state.Restart(/*paused=*/false); });
}

void Tween::Rewind() const {
  Change([&](TweenState& state) { state.Restart(/*paused=*/true); });
}

double Tween::Duration() const {
  const auto state = _state.lock();
  return state ? state->Duration() : 0;
}

void Tween::Kill(Ending ending) const {
  Change([&](TweenState& state) { state.Kill(ending); });
}

Tween Tween::Change(const std::function<void(TweenState&)>& change) const {
  // Copied first: a callback reached from `change` may overwrite this handle.
  const Tween self = *this;
  // The locked pointer keeps the state alive until the change is done, even if a callback ends the
  // tween meanwhile.
  if (const auto state = _state.lock()) change(*state);
  return self;
}
