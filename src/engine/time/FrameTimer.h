// Runs the frame loop in real time: a frame at each tick of the target rate, and the frame that heavy work waits for
// as soon as the picture before it is on the screen.
#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <functional>

class FrameTimer final : public QObject {
 public:
  using Interval = std::function<std::chrono::milliseconds()>;

  /// The interval is asked after each frame, so that a new target rate holds from the next tick.
  FrameTimer(QQuickWindow& window, std::function<void()> runFrame, Interval interval);

  void Start();

 private:
  void RunFrame();
  void OnPictureShown();

  std::function<void()> _runFrame;
  Interval _interval;
  QTimer _ticks;
};
