/*
 * Ties a crystal to its collector's canvas and swells it on demand. Punch swings the scale around
 * the value that OnEnable recorded, and a new punch replaces one still running.
 */
#include "game/crystals/B3DravelinCrystal.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"

namespace {

/// From 0 to 1 and back to 0: swings that shrink to nothing, below the rest by `elasticity` of their height above.
double PunchAt(double progress, int swings, double elasticity) {
  // With 5 swings and an elasticity of 0.5, progress 0.3 gives sin(1.5 pi) = -1, then -1 * 0.7 *
  // 0.5 = -0.35.
  const double swing = std::sin(progress * swings * std::numbers::pi);
  return swing * (1 - progress) * (swing < 0 ? elasticity : 1);
}

}  // namespace

void B3DravelinCrystal::Setup(SortingCanvas* collectorCanvas) {
  if (lightningBolt) lightningBolt->SetStartObject(collectorCanvas);
  if (ownSortingModifier) {
    ownSortingModifier->OverrideSourceCanvas(collectorCanvas, /*copySortingLayer=*/true, relativeSortingOrder,
                                             /*applyImmediately=*/true);
  }
  SetLightningEnabled(false);
  if (isForCollection && randomizeInitialClipPosition && ownAnimator && SceneObject::IsActiveInHierarchy(Item())) {
    ownAnimator->Play(kSpinState, Random::Range(0.0, 1.0));
  }
}

void B3DravelinCrystal::SetLightningEnabled(bool isEnabled) {
  SceneObject::SetActive(lightningBolt, isEnabled);
}

void B3DravelinCrystal::Punch() {
  _punchTween.Kill();
  QQuickItem* crystal = Item();
  const double rest = _initialLocalScale;
  // A punch cut short leaves the scale anywhere, so the new one begins from the recorded size.
  crystal->setScale(rest);
  const double strength = rest * punchScaleMultiplier;
  // Vibrato counts per second: 10 over 0.5 seconds makes 5 swings. With none the sine would stay
  // at 0 and nothing would move.
  const int swings = std::max(1, static_cast<int>(std::round(punchVibrato * punchDuration)));
  const double elasticity = std::clamp(punchElasticity, 0.0, 1.0);
  // A scale below nothing would turn the crystal inside out.
  _punchTween = Tweens::Progress(crystal, punchDuration, [=](double progress) {
                  crystal->setScale(std::max(rest + strength * PunchAt(progress, swings, elasticity), 0.0));
                }).Ease(QEasingCurve::Linear);
}

void B3DravelinCrystal::OnEnable() {
  _initialLocalScale = Item()->scale();
}

void B3DravelinCrystal::OnDisable() {
  _punchTween.Kill();
}

#include "moc_B3DravelinCrystal.cpp"
