/*
 * Adds each frame's time to _time, turns it into a share of the cycle, and sets the three curves'
 * values at that share on the target item. The turn is added to the rotation that OnStart found.
 */
#include "ui/widgets/TwinkleStarEffect.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "framework/time/TimeEx.h"

namespace {

double Wrap(double time, double length) {
  return time - length * std::floor(time / length);
}

}  // namespace

void TwinkleStarEffect::OnEnable() {
  if (randomizeStart) _time = Random::Range(0.0, std::max(effectLengthSeconds, 0.0));
}

void TwinkleStarEffect::OnStart() {
  if (!targetImage) targetImage = Item();
  _initialRotation = targetImage->rotation();
}

void TwinkleStarEffect::OnUpdate() {
  if (!targetImage) return;
  Show(Advance(useUnscaledTime ? TimeEx::unscaledDeltaTime() : Time::Delta()));
}

double TwinkleStarEffect::Advance(double dt) {
  const double length = effectLengthSeconds;
  // Without a length the cycle stands still at its start.
  if (length <= 0) return 0;
  const double time = _time + dt;
  _time = Wrap(time, 2 * length);
  // _time runs over two lengths so that the way back has room: with a length of 2 and _time at 3,
  // 2 - |3 - 2| = 1, a share of 0.5.
  const double along = pingPong ? length - std::abs(_time - length) : Wrap(time, length);
  return std::clamp(along / length, 0.0, 1.0);
}

void TwinkleStarEffect::Show(double t) {
  targetImage->setScale(std::clamp(scaleCurve.Evaluate(t), 0.0, 1.0));
  targetImage->setOpacity(std::clamp(alphaCurve.Evaluate(t), 0.0, 1.0));
  targetImage->setRotation(_initialRotation + rotationCurve.Evaluate(t) * 360);
}

#include "moc_TwinkleStarEffect.cpp"
