/*
 * Moves the shine with one tween per sweep, while a routine asks for sweeps at a fixed interval.
 * PlayShine starts SweepLoop, which calls Animate; the tween's completion calls EndSweep, which
 * puts the shine back and frees the way for the next sweep. _canPlay decides whether a sweep may
 * start, and _animationInProgress keeps a second tween off an item that one is already moving. The
 * tween carries this component as its id, by which OnDisable finds and kills it.
 */
#include "ui/widgets/Shine.h"

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"

void Shine::Animate() {
  if (_animationInProgress || !_canPlay || !_shine) return;
  SceneObject::SetActive(_shine, true);
  if (!SceneObject::IsActiveInHierarchy(_shine)) return Console::Error("shine must be active in hierarchy to animate");

  double target = _offset;
  // The old motion starts from where the shine stands and goes to _offset; a range first jumps to
  // its start.
  if (!IsLegacyMotion()) {
    ResetPosition();
    target = _localXRange.y();
  }
  const QPointer shine = _shine;
  Tweens::To<double>(
      this, [shine] { return shine ? shine->x() : 0.0; },
      [shine](double x) {
        if (shine) shine->setX(x);
      },
      target, _speed)
      .Delay(Random::Range(_minDelay, _maxDelay))
      .Ease(static_cast<QEasingCurve::Type>(_ease))
      .Id(this)
      .Unscaled(_useUnscaledTime)
      .OnComplete([this] { EndSweep(); });
  // Set now and not when the delay is over, so a call during the random delay is turned away too.
  _animationInProgress = true;
}

void Shine::PlayShine() {
  _canPlay = true;
  if (!SceneObject::IsActiveInHierarchy(Item()) || _animationInProgress) return;
  // Every setup of a screen may ask again; a second loop beside the first would double the sweeps.
  _loop.Stop();
  _loop = StartRoutine(SweepLoop());
}

void Shine::StopShine() {
  _canPlay = false;
  if (_onlyActiveDuringAnimation) SceneObject::SetActive(_shine, false);
}

Routine Shine::SweepLoop() {
  const TimeBase time = _useUnscaledTime ? TimeBase::Unscaled : TimeBase::Scaled;
  while (_canPlay) {
    Animate();
    // Runs from the request, not from the sweep's end. With a delay of 2.5 and a speed of 1 a
    // sweep ends at 3.5 seconds, so at an interval of 3 the request at 3 is dropped and the next
    // sweep is asked for at 6.
    co_await Wait::Seconds(_delayBetweenCycles, time);
    if (!_isLooping) co_return;
  }
}

void Shine::EndSweep() {
  _animationInProgress = false;
  ResetPosition();
  if (_onlyActiveDuringAnimation) SceneObject::SetActive(_shine, false);
}

void Shine::OnEnable() {
  if (Application::Build().isDebug && _onlyActiveDuringAnimation && _shine && SceneObject::IsWithin(Item(), _shine)) {
    Console::Error(
        "Shine: shineTransformOnlyActiveDuringAnimation cannot be used when the shine transform is the component's own "
        "transform or one of its ancestors, because the running animation would be deactivated with it");
    _onlyActiveDuringAnimation = false;
  }
  if (_onlyActiveDuringAnimation) SceneObject::SetActive(_shine, false);
  ResetPosition();
  _canPlay = true;
  if (_autoPlay) PlayShine();
}

void Shine::OnDisable() {
  Tweens::Kill(this);
  // Left true, this would make Animate refuse every sweep after the component is switched on
  // again.
  _animationInProgress = false;
  if (!IsLegacyMotion()) ResetPosition();
  StopShine();
}

bool Shine::IsLegacyMotion() const {
  return Approximately(static_cast<float>(_localXRange.x()), kLegacyRangeEnd) &&
         Approximately(static_cast<float>(_localXRange.y()), kLegacyRangeEnd);
}

void Shine::ResetPosition() {
  if (!_shine) return;
  // The old motion steps back relative to where the shine is: with an offset of 300, a sweep that
  // ended at 300 returns to -300. A range has an absolute start, so resetting it twice does no
  // harm.
  _shine->setX(IsLegacyMotion() ? _shine->x() - 2 * _offset : _localXRange.x());
}

#include "moc_Shine.cpp"
