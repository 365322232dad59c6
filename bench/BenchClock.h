// The bench's clock: the real one, until a long figure asks it to run faster than the wall.
#pragma once

#include "engine/time/Clock.h"

class BenchClock final : public Clock {
 public:
  BenchClock();

  /// From now on, each real second counts as `factor` seconds. Frames are still drawn in the real window as they
  /// come; they only cover more of the app's time each.
  void FastForward(double factor);

  double Elapsed() const override;
  QDateTime UtcNow() const override;

 private:
  double RealSeconds() const;

  QElapsedTimer _timer;
  QDateTime _startedAt;
  /// Where the present rate began, on the real clock and on this one.
  double _realAtChange = 0;
  double _elapsedAtChange = 0;
  double _factor = 1;
};
