/*
 * Each hit adds to the swell up to a maximum and notes its time; late update takes the swell down
 * again once the decay delay has passed. Hits, decay and reset all go through ApplyScale, which
 * writes the scale, signals when it leaves or regains the base and moves the companions along.
 */
#include "ui/effects/ScaleOnEventEffect.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "shell/sound/SoundEffects.h"
#include "ui/effects/AxisScale.h"
#include "ui/extensions/MathExtensions.h"

namespace {

/// Per axis: how far `scale` has gone from `low` to `high`, from 0 to 1; 0 on an axis where the two meet.
QVector3D ShareOfTheWay(QVector3D scale, QVector3D low, QVector3D high) {
  QVector3D share;
  for (int axis = 0; axis < 3; ++axis) {
    const float span = high[axis] - low[axis];
    // From 1 to 2, a scale of 1.25 gives 0.25. The test keeps equal ends from dividing by 0.
    share[axis] = Approximately(high[axis], low[axis]) ? 0 : std::clamp((scale[axis] - low[axis]) / span, 0.0F, 1.0F);
  }
  return share;
}

}  // namespace

void ScaleOnEventEffect::OnCreate() {
  _scale = AxisScale::Of(Item());
}

QVector3D ScaleOnEventEffect::LocalScale() const {
  // The base scale stands in while there is no `AxisScale`, as before OnCreate.
  return _scale ? _scale->Scale() : _baseScale;
}

void ScaleOnEventEffect::Hit() {
  if (!SceneObject::IsActiveInHierarchy(Item())) return;
  if (_limitOneHitPerFrame && _hitThisFrame) return;
  const double now = Time::Now(TimeBase::Unscaled);
  _hitThisFrame = true;
  _lastHitTime = now;
  const QVector3D grown = LocalScale() + QVector3D(1, 1, 1) * _scaleFactorOnHit;
  // Capped per axis: with a maximum of 2, a hit of 0.05 takes 1.98 to 2, not 2.03.
  ApplyScale(
      {std::min(grown.x(), MaxScale().x()), std::min(grown.y(), MaxScale().y()), std::min(grown.z(), MaxScale().z())});
  emit hit();
  PlayImpactSound(now);
}

void ScaleOnEventEffect::PlayImpactSound(double now) {
  if (_impactSounds.isEmpty() || now < _lastAudioTime + _minSoundDelay || !SoundEffects::Instance()) return;
  // Noted only when a sound is played, so silent hits do not push the next one back.
  _lastAudioTime = now;
  SoundEffects::PlayClip(_impactSounds[Random::Range(0, static_cast<int>(_impactSounds.size()))]);
}

void ScaleOnEventEffect::OnLateUpdate() {
  // A frame with a hit does not shrink, even with a delay of 0. The exchange also lets the next
  // frame take a hit again under `limitOneHitPerFrame`.
  if (std::exchange(_hitThisFrame, false) || Time::Now(TimeBase::Unscaled) < _lastHitTime + _decayDelay) return;
  const float shrink = _scaleDecayPerSecond * static_cast<float>(Time::Delta(TimeBase::Unscaled));
  const QVector3D scale = LocalScale() - QVector3D(1, 1, 1) * shrink;
  QVector3D kept;
  for (int axis = 0; axis < 3; ++axis) {
    // std::clamp needs its bounds in order, and a factor below 1 puts the maximum under the base.
    kept[axis] = std::clamp(scale[axis], std::min(_baseScale[axis], MaxScale()[axis]),
                            std::max(_baseScale[axis], MaxScale()[axis]));
  }
  ApplyScale(kept);
}

void ScaleOnEventEffect::OnDisable() {
  ResetScale();
}

void ScaleOnEventEffect::ResetScale() {
  ApplyScale(_baseScale);
  _hitThisFrame = false;
  _isScaled = false;
  _lastHitTime = 0;
  _lastAudioTime = 0;
}

void ScaleOnEventEffect::ApplyScale(QVector3D scale) {
  if (_scale) _scale->SetScale(scale);
  const bool isScaled = !VectorExtensions::Approximately(scale, _baseScale);
  // `_isScaled` is updated before the signal, so a handler that reads it gets the new state.
  if (std::exchange(_isScaled, isScaled) != isScaled) emit scaleStateChanged(isScaled);
  if (_additionalTargets.isEmpty()) return;
  const QVector3D share = ShareOfTheWay(scale, _baseScale, MaxScale());
  for (const AdditionalScaleTarget* companion : _additionalTargets) {
    if (!companion || !companion->target) continue;
    const QVector3D base = companion->baseScale;
    // A base of 2 with a factor of 1.5 and a share of 0.5 gives 2 + (3 - 2) * 0.5 = 2.5.
    AxisScale::Of(companion->target)->SetScale(base + (base * _maxScaleFactor - base) * share);
  }
}

#include "moc_ScaleOnEventEffect.cpp"
