/*
 * Keeps the app's time in one shared state. BeginFrame reads the clock and derives the scaled and
 * unscaled times from it, so these hold still within a frame unless SkipTimeAway moves the
 * unscaled one; Real time asks the clock anew at every call. Without a clock, Real falls back to
 * the unscaled time.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace Time {
namespace {

struct {
  const Clock* clock = nullptr;
  double scaled = 0;
  double scaledDelta = 0;
  double unscaled = 0;
  double unscaledDelta = 0;
  double frameStart = 0;
  double scaledCountedUntil = 0;
  double scale = 1;
  qint64 frameCount = 0;
  int targetFrameRate = 60;
} state;

}  // namespace

double Now(TimeBase base) {
  if (base == TimeBase::Real && state.clock) return state.clock->Elapsed();
  return base == TimeBase::Scaled ? state.scaled : state.unscaled;
}

double Delta(TimeBase base) {
  return base == TimeBase::Scaled ? state.scaledDelta : state.unscaledDelta;
}

std::function<bool()> After(double seconds, TimeBase base) {
  // Frames that sum to 0.99999999 still meet a one-second wait.
  return [base, deadline = Now(base) + seconds - kTolerance] { return Now(base) >= deadline; };
}

qint64 FrameCount() {
  return state.frameCount;
}

QDateTime UtcNow() {
  Q_ASSERT(state.clock);
  return state.clock->UtcNow();
}

QDateTime LocalNow() {
  return UtcNow().toLocalTime();
}

double Scale() {
  return state.scale;
}

void SetScale(double scale) {
  state.scale = std::clamp(scale, 0.0, kMaxScale);
}

int TargetFrameRate() {
  return state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
  state.targetFrameRate = std::max(framesPerSecond, 1);
}

void UseClock(const Clock* clock) {
  state.clock = clock;
}

void BeginFrame() {
  const double now = Now(TimeBase::Real);
  state.unscaled = now;
  state.unscaledDelta = now - std::exchange(state.frameStart, now);
  // Capped before scaling: a 2 s stall at scale 2 moves game time by 1/3 * 2, about 0.67 s.
  state.scaledDelta = std::min(now - std::exchange(state.scaledCountedUntil, now), kLongestStep) * state.scale;
  state.scaled += state.scaledDelta;
  ++state.frameCount;
}

void SkipTimeAway() {
  // frameStart stays as it was, so the next unscaled delta still spans the time away.
  state.unscaled = state.scaledCountedUntil = Now(TimeBase::Real);
}

}  // namespace Time
