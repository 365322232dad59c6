#include "engine/time/AnimationClock.h"

#include <QCoreApplication>

#include "engine/time/Time.h"

namespace {

/// Whenever only timers and pauses are left, Qt stops the driver and falls back to the system's time. An animation
/// that never ends prevents that.
class EndlessAnimation final : public QAbstractAnimation {
  int duration() const override { return -1; }
  void updateCurrentTime(int) override {}
};

}  // namespace

AnimationClock::AnimationClock()
    : _startTime(Time::Now(TimeBase::Real)), _keepRunning(std::make_unique<EndlessAnimation>()) {
  install();
  _keepRunning->start();
}

AnimationClock::~AnimationClock() = default;

void AnimationClock::Step() {
  _elapsedMs = qRound64((Time::Now(TimeBase::Real) - _startTime) * 1000);
  advance();
}
