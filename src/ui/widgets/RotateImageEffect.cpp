/*
 * Either adds to the object's rotation at each update or counts time towards its next random
 * angle. Disabling clears both jitter clocks, so the next run starts afresh.
 */
#include "ui/widgets/RotateImageEffect.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/time/TimeEx.h"

namespace {

// Sums the turns of the item and its ancestors; a null parent ends the recursion.
double TurnOnStage(const QQuickItem* item) {
  return item ? item->rotation() + TurnOnStage(SceneObject::ParentOf(item)) : 0;
}

}  // namespace

void RotateImageEffect::OnUpdate() {
  const double dt = useUnscaledTime ? TimeEx::unscaledDeltaTime() : Time::Delta();
  switch (style) {
    case RotationStyle::Constant:
      // About the forward axis, the object's own turn and its turn on the stage grow alike.
      Item()->setRotation(Item()->rotation() + rotationPerSecondDegrees.z() * dt);
      return;
    case RotationStyle::Jitter: return Jitter(dt);
  }
  throw ArgumentOutOfRangeError("style");
}

void RotateImageEffect::OnDisable() {
  _timeSinceLastJitter = 0;
  _totalJitterDuration = 0;
}

void RotateImageEffect::Jitter(double dt) {
  _timeSinceLastJitter += dt;
  _totalJitterDuration += dt;
  if (_timeSinceLastJitter < jitterFrequencySeconds) return;
  _timeSinceLastJitter = 0;
  double angle = Random::Range(jitterRangeDegrees.x(), jitterRangeDegrees.y());
  // Checked only when a jitter is due: with one every 0.5 seconds and a duration of 1.2, the end
  // comes at about 1.5. The angle of 0 then leaves the object unturned, whatever the curve's
  // factor.
  if (HasJitterDuration() && _totalJitterDuration > jitterDuration) {
    SetEnabled(false);
    emit jitterFinished();
    angle = 0;
  }
  if (useAmplitudeCurve) {
    const double share = HasJitterDuration() ? std::clamp(_totalJitterDuration / jitterDuration, 0.0, 1.0) : 1;
    angle *= amplitudeCurve.Evaluate(share);
  }
  TurnTo(angle);
}

void RotateImageEffect::TurnTo(double degrees) {
  // To stand at 30 degrees on the stage under a parent turned by 20, the object itself turns by
  // 10.
  const double above = coordinateSpace == Space::World ? TurnOnStage(SceneObject::ParentOf(Item())) : 0;
  Item()->setRotation(degrees - above);
}

#include "moc_RotateImageEffect.cpp"
