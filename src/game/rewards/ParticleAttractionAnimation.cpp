/*
 * Pulls a burst of particles to a destination item and reports how far the pull has come. Setup
 * resets the cycle, sets up the sub-streams and starts a routine that waits, takes stock of the
 * living particles and releases them one by one. OnUpdate meanwhile moves the released ones each
 * frame, writes them back to the system and ends the cycle when none are left and the sub-streams
 * have finished. The routine and the update share two arrays matched by particle index, and
 * _attract holds the update back until those are filled.
 */
#include "game/rewards/ParticleAttractionAnimation.h"

#include <limits>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/time/TimeEx.h"
#include "framework/waits/WaitForSecondsUnscaled.h"

void ParticleAttractionAnimation::SetEaseInEaseOut() {
  _easingCurve = QEasingCurve();
  // Starts and ends with no speed: a quarter of the time covers about 0.16 of the way, half covers
  // 0.5 and three quarters about 0.84.
  _easingCurve.setCustomType([](qreal t) { return t * t * (3 - 2 * t); });
}

void ParticleAttractionAnimation::SetConstant() {
  _easingCurve = QEasingCurve();
  // The eased value is 1 from the first frame, so a released particle lands on the destination at
  // once and its distance of 0 is below any positive kill threshold.
  _easingCurve.setCustomType([](qreal) -> qreal { return 1; });
}

QQmlListProperty<ParticleAttractionAnimation> ParticleAttractionAnimation::SubAnimations() {
  return WeakListProperty(this, _subAnimations);
}

void ParticleAttractionAnimation::SetMaxParticles(int count) {
  if (_ownParticleSystem) _ownParticleSystem->SetMaxParticles(std::max(0, count));
}

void ParticleAttractionAnimation::Setup(QQuickItem* target) {
  _attract = false;
  if (_ownParticleSystem) _ownParticleSystem->SetFrameRate(_textureSheetAnimationFps);
  if (!target) throw ArgumentNullError("target");
  if (std::exchange(_particleDestination, target) != target) emit destinationChanged();
  _durationOfAttraction = std::max(_durationOfAttraction, std::numeric_limits<float>::min());
  if (_useUnscaledTime && _ownParticleSystem) _ownParticleSystem->SetUseUnscaledTime(true);
  // Lowered before the checks below, so that their SetFinished(true) counts as a change and raises
  // the signals even when the previous cycle had ended.
  _finished = false;
  // A routine left from an earlier Setup would otherwise release particles into this cycle.
  _preparation.Stop();

  if (!_ownParticleSystem) {
    Console::Error(Name() + " has no particle system", this);
    // A stream that cannot run reports its end, so that listeners are not left waiting.
    return SetFinished(true);
  }
  if (!SceneObject::IsActiveInHierarchy(Item())) {
    Console::Error(Name() + " not active in hierarchy, when it should be. You broke it!", this);
    return SetFinished(true);
  }
  // Walks a copy, since a sub-stream's signals can run handlers that alter the list.
  for (const QPointer<ParticleAttractionAnimation>& sub : QList(_subAnimations)) {
    if (!sub) continue;
    // Has to precede the sub-stream's Setup, which reads the copied frame rate, duration and time
    // mode.
    if (_copyLengthToSubAnimations) CopyLengthTo(*sub);
    sub->Setup(target);
    // Finished straight after Setup means that the sub-stream could not start.
    if (sub->Finished()) SceneObject::SetActive(sub->Item(), false);
  }
  _preparation = StartRoutine(PrepareForParticleMotion());
  emit progressChanged(0);
}

void ParticleAttractionAnimation::CopyLengthTo(ParticleAttractionAnimation& sub) const {
  sub._timeBeforeParticleAttraction = _timeBeforeParticleAttraction;
  sub._durationOfAttraction = _durationOfAttraction;
  sub._textureSheetAnimationFps = _textureSheetAnimationFps;
  sub._killDistanceThreshold = _killDistanceThreshold;
  sub._easingCurve = _easingCurve;
  sub._useUnscaledTime = _useUnscaledTime;
  // Fewer particles, or a slower system, release further apart, so that the last of each leaves together.
  const ParticleSystem* subSystem = sub._ownParticleSystem;
  // Avoids dividing by zero; the sub-stream then keeps its own delay.
  if (!subSystem || subSystem->MaxParticles() <= 0 || _ownParticleSystem->SimulationSpeed() <= 0) return;
  // At equal speeds, 20 particles with a delay of 0.05 against a sub-stream of 10 give 0.05 * 20 /
  // 10 = 0.1, so both take about one second to release everything.
  sub._delay = static_cast<float>(subSystem->SimulationSpeed() / _ownParticleSystem->SimulationSpeed() * _delay *
                                  _ownParticleSystem->MaxParticles() / subSystem->MaxParticles());
}

Routine ParticleAttractionAnimation::PrepareForParticleMotion() {
  if (_useUnscaledTime) {
    co_await WaitForSecondsUnscaled(std::max(0.0F, _timeBeforeParticleAttraction));
  } else {
    co_await Wait::Seconds(_timeBeforeParticleAttraction, TimeBase::Scaled);
  }
  const QPointer<ParticleSystem> system = _ownParticleSystem;
  // A paused system is waited for, while one that has died or been destroyed ends the wait and is
  // reported below.
  co_await Wait::While([system] { return system && system->IsPaused() && system->IsAlive(); });
  if (!system || !system->IsAlive()) {
    Console::Error("particle system died before we could start animation on " + Name());
    SetFinished(true);
    co_return;
  }

  _attract = true;
  // The arrays grow but never shrink, so code that reads them must go by the current particle
  // count and not by their size.
  if (_allParticles.size() < static_cast<size_t>(MaxParticles())) {
    _allParticles.resize(MaxParticles());
    _particleStates.resize(MaxParticles());
  }
  // A stream set up again starts with none of its particles moving.
  std::ranges::fill(_particleStates, ParticleState());
  _startingParticleCount = system->GetParticles(_allParticles);
  // No real count is -1, so the first update of the pull always reports progress.
  _lastParticleCount = -1;
  if (_startingParticleCount == 0) {
    Console::Error("starting particle count is 0 on " + Name());
    SetFinished(true);
    co_return;
  }

  double gathered = 0;
  for (int index = _startingParticleCount - 1; index >= 0;) {
    // Time left over is carried on, which keeps the pace independent of the frame rate. With a
    // delay of 0.05, a frame of 0.12 releases two particles and leaves 0.02. A delay of 0 releases
    // all of them in the first pass.
    for (; index >= 0 && gathered >= _delay; --index) {
      gathered -= _delay;
      if (!Release(index)) co_return;
    }
    if (index < 0) co_return;
    co_await Wait::NextFrame();
    // Paused frames add nothing, so no batch is released on resuming.
    if (system && !system->IsPaused()) gathered += TimeEx::unscaledDeltaTime();
  }
}

bool ParticleAttractionAnimation::Release(int index) {
  // Reading the particles again makes the flight start from where the particle is now, not from
  // where it was when the pull began.
  if (!_ownParticleSystem || index >= _ownParticleSystem->GetParticles(_allParticles)) return false;
  _particleStates[index] = {.isMoving = true,
                            .startTime = TimeEx::unscaledTime(),
                            .initialPositionLocalSpace = _allParticles[index].position};
  return true;
}

void ParticleAttractionAnimation::OnUpdate() {
  if (_finished || !_ownParticleSystem) return;
  // The coins' spin slows down as they fly.
  if (_ownParticleSystem->FrameRate() >= 0) {
    _ownParticleSystem->SetFrameRate(_ownParticleSystem->FrameRate() - TimeEx::unscaledDeltaTime());
  }
  if (!_attract) return;
  // The destination can be destroyed during the flight; the stream then ends instead of mapping a
  // null item.
  if (!_particleDestination) return SetFinished(true);

  const int count = _ownParticleSystem->GetParticles(_allParticles);
  Pull(count);
  if (count != _lastParticleCount) {
    _lastParticleCount = count;
    // With 20 at the start and 15 alive, the share is 1 - 15 / 20 = 0.25. Particles emitted since
    // could push it below 0, hence the clamp.
    const float share = _startingParticleCount > 0 ? 1 - static_cast<float>(count) / _startingParticleCount : 1;
    emit progressChanged(std::clamp(share, 0.0F, 1.0F));
  }
  // Pull changed only the copies in the array; without this write nothing would move or die.
  _ownParticleSystem->SetParticles(std::span(_allParticles).first(count));
  const bool subsHaveFinished = std::ranges::all_of(
      _subAnimations, [](const QPointer<ParticleAttractionAnimation>& sub) { return !sub || sub->Finished(); });
  // A progress handler may have called Setup again, which lowers _attract and so keeps the old
  // count from ending the new cycle.
  SetFinished(_attract && count == 0 && subsHaveFinished);
}

void ParticleAttractionAnimation::Pull(int count) {
  // Mapped anew each frame into the system's own coordinates, so the stream follows a destination
  // that moves.
  const QPointF destination =
      _ownParticleSystem->mapFromItem(_particleDestination, _particleDestination->transformOriginPoint());
  const double now = TimeEx::unscaledTime();
  const double shift = _ownParticleSystem->IsPaused() ? TimeEx::unscaledDeltaTime() : 0;
  for (int i = 0; i < count && i < static_cast<int>(_particleStates.size()); ++i) {
    const ParticleState& state = _particleStates[i];
    if (!state.isMoving) continue;
    const double start = state.startTime + shift;
    const double t =
        start + _durationOfAttraction == start ? 0 : std::clamp((now - start) / _durationOfAttraction, 0.0, 1.0);
    // Curves that overshoot are held between the start and the destination.
    const double eased = std::clamp(_easingCurve.valueForProgress(t), 0.0, 1.0);
    const QPointF from = state.initialPositionLocalSpace;
    Particle& particle = _allParticles[i];
    // Measured from the stored start rather than the last position, so uneven frames add no drift:
    // from 0 to 100, an eased value of 0.25 gives 25.
    particle.position = from + (destination - from) * eased;
    const QPointF left = particle.position - destination;
    // The squared distance spares a root; a threshold of 0.001 is a distance of about 0.03. The
    // test on t ends the flight even if the curve stops short.
    if (t >= 1 || QPointF::dotProduct(left, left) < _killDistanceThreshold) particle.remainingLifetime = 0;
  }
}

void ParticleAttractionAnimation::SetFinished(bool isFinished) {
  // Signals are raised only on the change from unfinished to finished, so OnUpdate can pass its
  // result every frame.
  if (std::exchange(_finished, isFinished) == isFinished || !isFinished) return;
  emit progressChanged(1);
  emit finished();
}

#include "moc_ParticleAttractionAnimation.cpp"
