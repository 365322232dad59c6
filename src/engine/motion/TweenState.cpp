/*
 * Moves a tween or sequence to a given time. PlayTo works through the loops, and PlayLoopTo
 * applies the eased value and hands each step the time less its start. Callbacks may kill the
 * tween on the way, so IsActive is asked again between parts.
 */
#include "engine/motion/TweenState.h"

#include <limits>

#include "engine/core/Console.h"

double TweenState::Duration() const {
  // A delay of 1 and 3 loops of length 2 last 7. An endless tween of length 0 lasts only its
  // delay.
  return loops == Tween::kForever && length > 0 ? std::numeric_limits<double>::infinity()
                                                : delay + length * std::max(loops, 1);
}

void TweenState::Insert(double at, std::shared_ptr<TweenState> step) {
  step->isStep = true;
  length = std::max(length, at + step->Duration());
  // Steps with the same start keep the order in which they were added.
  steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::start), {at, std::move(step)});
}

bool TweenState::PlayTo(double time) {
  if (isAtEnd || !IsActive() || time + Time::kTolerance < delay) return false;
  hasBegun = true;
  const bool reachesEnd = time + Time::kTolerance >= Duration();
  const double played = std::max(time - delay, 0.0);
  // A length of 0 never gets to the division, as the end is then reached once the delay is over.
  // With delay 1, length 2 and 3 loops, time 6 has played 5: loops 0 and 1 are finished and loop 2
  // is played to 1.
  const qint64 lastLoop =
      reachesEnd ? std::max(loops, 1) - 1 : static_cast<qint64>((played + Time::kTolerance) / length);

  // A long frame may span several loops, and each one's callbacks are due.
  for (; loop < lastLoop && IsActive(); ++loop) {
    PlayLoopTo(length);
    // Clears isAtEnd in the steps, without which they would not play in the next loop.
    for (const Step& step : steps) step.tween->Rewind();
  }
  // With an endless step the length is infinite, and zero times that is not zero.
  const double loopStart = loop == 0 ? 0 : static_cast<double>(loop) * length;
  PlayLoopTo(reachesEnd ? length : std::max(played - loopStart, 0.0));
  return isAtEnd = reachesEnd && IsActive();
}

void TweenState::Kill(Tween::Ending ending) {
  if (!IsActive()) return;
  const bool completes = ending == Tween::Ending::Complete && std::isfinite(Duration()) && PlayTo(Duration());
  // A callback during PlayTo may have killed the tween already, and that inner call has done the
  // rest.
  if (std::exchange(isKilled, true)) return;
  if (onComplete && !hasCompleted && (completes || (isAtEnd && !isStep))) Console::Guarded(onComplete);
  for (const Step& step : std::vector(steps)) step.tween->Kill(Tween::Ending::Abandon);
  if (onKill && !owner.IsGone()) Console::Guarded(onKill);
}

void TweenState::End() {
  if (!isKeptAfterEnd) return Kill(Tween::Ending::Complete);
  // Set before the callback, so that killing the tween there does not complete it twice, and
  // restarting it there clears the flag for good.
  hasCompleted = true;
  if (onComplete) Console::Guarded(onComplete);
}

void TweenState::Restart(bool paused) {
  if (!IsActive() || isStep) return;
  PutBack();
  elapsed = 0;
  hasCompleted = false;
  isPaused = paused;
}

void TweenState::PlayLoopTo(double time) {
  if (apply && IsActive()) {
    const double progress = length > 0 ? time / length : 1;
    // Odd loops of a yoyo run backwards: a quarter into loop 1 the progress is 0.75.
    apply(ease.valueForProgress(isYoyo && loop % 2 == 1 ? 1 - progress : progress));
  }
  // By position, and holding each step: a callback may add steps or kill the sequence.
  for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
    const Step step = steps[i];
    if (step.tween->PlayTo(time - step.start) && step.tween->onComplete) step.tween->onComplete();
  }
}

void TweenState::Rewind() {
  loop = 0;
  isAtEnd = false;
  for (const Step& step : steps) step.tween->Rewind();
}

void TweenState::PutBack() {
  // Last step first, so that where several steps move the same value, the earliest one's start is
  // what remains.
  for (const Step& step : std::vector(steps.rbegin(), steps.rend())) step.tween->PutBack();
  // A part that has not played since it was last put back has nothing to undo.
  if (apply && hasBegun && IsActive()) apply(ease.valueForProgress(0));
  hasBegun = false;
  loop = 0;
  isAtEnd = false;
}
