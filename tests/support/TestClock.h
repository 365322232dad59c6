// A clock that moves only when it is told to.
#pragma once

#include <atomic>

#include "engine/time/Clock.h"

class TestClock final : public Clock {
 public:
  void Advance(double seconds) { _elapsed += seconds; }

  double Elapsed() const override { return _elapsed; }
  QDateTime UtcNow() const override { return _start.addMSecs(qRound64(_elapsed * 1000)); }

 private:
  const QDateTime _start{{2026, 3, 2}, {12, 0}, Qt::UTC};
  std::atomic<double> _elapsed = 0;
};
