// Waits on what runs on real time outside the app's clock, such as the web engine, while the app's frames go on.
#pragma once

#include <QDeadlineTimer>
#include <QThread>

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
