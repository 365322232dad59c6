// Waits a span of unscaled time in which a pause of the app does not count.
#pragma once

#include "engine/core/Errors.h"
#include "engine/tasks/Wait.h"
#include "framework/time/TimeEx.h"

class WaitForSecondsUnscaled final : public WaitInstruction {
 public:
  explicit WaitForSecondsUnscaled(double seconds) : _timeRemaining(seconds) {
    if (seconds < 0) throw ArgumentOutOfRangeError("seconds");
  }

  /// Still true in the frame that uses the time up.
  bool KeepWaiting() override {
    const bool hadTimeLeft = _timeRemaining > Time::kTolerance;
    if (hadTimeLeft) _timeRemaining -= TimeEx::unscaledDeltaTime();
    return hadTimeLeft;
  }

 private:
  double _timeRemaining;
};
