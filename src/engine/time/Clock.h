// The one source of time. Frames, waits, tweens, QML animations and the date all follow it.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>

class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since start-up; never goes back.
  virtual double Elapsed() const = 0;
  virtual QDateTime UtcNow() const = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock() { _timer.start(); }

  double Elapsed() const override { return static_cast<double>(_timer.nsecsElapsed()) / 1e9; }
  QDateTime UtcNow() const override { return QDateTime::currentDateTimeUtc(); }

 private:
  QElapsedTimer _timer;
};
