#include "engine/time/FrameTimer.h"

#include "engine/tasks/Wait.h"

FrameTimer::FrameTimer(QQuickWindow& window, std::function<void()> runFrame, Interval interval)
    : _runFrame(std::move(runFrame)), _interval(std::move(interval)) {
  _ticks.setTimerType(Qt::PreciseTimer);
  connect(&_ticks, &QTimer::timeout, this, &FrameTimer::RunFrame);
  connect(&window, &QQuickWindow::frameSwapped, this, &FrameTimer::OnPictureShown);
}

void FrameTimer::Start() {
  // The first frame runs as soon as the event loop does; each after it sets the interval again.
  _ticks.start(0);
}

void FrameTimer::RunFrame() {
  _runFrame();
  if (const auto interval = _interval(); interval != _ticks.intervalAsDuration()) _ticks.start(interval);
}

void FrameTimer::OnPictureShown() {
  // The picture before a frame stays on the screen until that frame's picture replaces it. A tick comes a period
  // after the last one, most of which has passed by the time its picture shows; heavy work begun on the next tick
  // would hold that picture for the rest of the period and then for the work's own length. Begun now, the stall is the
  // work's alone. The tick after it comes a whole period later.
  if (Wait::IsHeavyWorkWaiting()) _ticks.start(0);
}
