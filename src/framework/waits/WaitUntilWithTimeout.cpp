/*
 * Polls a condition at each query and ends the wait once it holds or once the chosen clock has run
 * for the time-out, which a callback then hears of.
 */
#include "framework/waits/WaitUntilWithTimeout.h"

#include "engine/core/Errors.h"

WaitUntilWithTimeout::WaitUntilWithTimeout(std::function<bool()> waitUntilThis,
                                           std::function<void(double)> doThisOnTimeout, double timeOut,
                                           TimeScale timeScale)
    : _waitUntilThis(std::move(waitUntilThis)),
      _doThisOnTimeout(std::move(doThisOnTimeout)),
      _timeOut(timeOut),
      _timeScale(timeScale) {
  if (!_waitUntilThis) throw ArgumentNullError("waitUntilThis");
}

bool WaitUntilWithTimeout::KeepWaiting() {
  if (!_startTime) _startTime = Now();
  // Asked before the clock, so a condition that comes true in the very frame of the time-out still
  // counts as met.
  if (_timedOut || _waitUntilThis()) return false;
  if (Elapsed() < _timeOut - Time::kTolerance) return true;

  // Set before the callback, which then sees TimedOut() as true.
  _timedOut = true;
  // A copy, because the callback may stop the coroutine that holds this wait.
  if (const auto onTimeout = _doThisOnTimeout) onTimeout(Elapsed());
  return false;
}

void WaitUntilWithTimeout::ClearForReuse() {
  _startTime.reset();
  _timedOut = false;
}

double WaitUntilWithTimeout::Now() const {
  switch (_timeScale) {
    case TimeScale::ScaledTime: return Time::Now(TimeBase::Scaled);
    case TimeScale::UnscaledTime: return Time::Now(TimeBase::Unscaled);
    case TimeScale::Realtime: return Time::Now(TimeBase::Real);
  }
  throw ArgumentOutOfRangeError("timeScale");
}
