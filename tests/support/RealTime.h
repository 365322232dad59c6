// Waits on what runs on real time outside the app's clock, such as the web engine, while the app's frames go on.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include "engine/time/Time.h"
#include "support/Driver.h"

/// Each frame is followed by a short real pause. False when `seconds` of real time pass first.
[[nodiscard]] inline bool WaitInRealTime(Driver& app, const std::function<bool()>& condition, double seconds = 60) {
  const QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000));
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    app.Step();
    QThread::msleep(2);
  }
  return true;
}

/// Frames no faster than real time, as a device runs them, for a wait whose time limits are the app's own while what it
/// waits for runs on real time: a time limit then means what it means on a device, however busy the machine. False
/// when `seconds` of real time pass first.
[[nodiscard]] inline bool WaitAtRealPace(Driver& app, const std::function<bool()>& condition, double seconds = 60) {
  QElapsedTimer real;
  real.start();
  double stepped = 0;
  while (!condition()) {
    if (real.elapsed() > seconds * 1000) return false;
    const auto ahead = static_cast<int>(stepped * 1000 - double(real.elapsed()));
    if (ahead > 0) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, ahead);
      continue;
    }
    app.Step();
    stepped += 1.0 / Time::TargetFrameRate();
  }
  return true;
}
