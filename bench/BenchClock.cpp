/*
 * Scales real elapsed time by a factor that can change mid-run without making the clock jump.
 */
#include "BenchClock.h"

#include <cmath>

BenchClock::BenchClock() : _startedAt(QDateTime::currentDateTimeUtc()) {
  _timer.start();
}

void BenchClock::FastForward(double factor) {
  // Elapsed() still needs the old base and factor, so it comes first.
  _elapsedAtChange = Elapsed();
  _realAtChange = RealSeconds();
  _factor = factor;
}

double BenchClock::RealSeconds() const {
  return static_cast<double>(_timer.nsecsElapsed()) / 1e9;
}

double BenchClock::Elapsed() const {
  return _elapsedAtChange + (RealSeconds() - _realAtChange) * _factor;
}

QDateTime BenchClock::UtcNow() const {
  return _startedAt.addMSecs(std::llround(Elapsed() * 1000));
}
