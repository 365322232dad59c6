// Makes Qt's animations and QML timers follow the engine's clock, one step a frame.
#pragma once

#include <QAnimationDriver>

#include <memory>

class AnimationClock final : public QAnimationDriver {
 public:
  AnimationClock();
  ~AnimationClock() override;

  void Step();
  qint64 elapsed() const override { return _elapsedMs; }

 private:
  double _startTime;
  qint64 _elapsedMs = 0;
  std::unique_ptr<QAbstractAnimation> _keepRunning;
};
