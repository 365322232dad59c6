/*
 * Builds a sequence for the effect and moves it between waiting, playing and rewound as the
 * component is switched on and off. TurnEffectOn builds when the effect has just received its
 * material or no sequence is active, and otherwise reuses the kept one; a positive initialDelay
 * puts the DelayedStart routine in between. OnCreate has to run first, since the subclasses read
 * and write through the id it stores.
 */
#include "ui/materials/MaterialPropertyTween.h"

#include "engine/core/Console.h"
#include "engine/motion/Tweens.h"
#include "engine/tasks/Wait.h"

void MaterialPropertyTween::OnCreate() {
  if (propertyName.isEmpty()) {
    Console::Error("SimplePropertyEase: propertyName is not set", Item());
    SetEnabled(false);
  }
  // Looked up only here, so a propertyName changed later is not followed.
  _shaderPropertyId = Material::PropertyToId(propertyName);
}

void MaterialPropertyTween::DestroyStep() {
  std::exchange(_tweenSequence, {}).Kill();
  MaterialEffect::DestroyStep();
}

void MaterialPropertyTween::TurnEffectOn(bool justCreatedMaterial) {
  if (justCreatedMaterial || !_tweenSequence.IsActive()) return BuildSequence();
  if (initialDelay > 0) {
    _tweenSequence.Rewind();
    return StartDelayed();
  }
  _tweenSequence.Restart();
  emit effectStartedAfterInitialDelay();
}

void MaterialPropertyTween::TurnEffectOff() {
  // Left waiting, it would start the effect after all.
  _pendingDelayedStart.Stop();
  Material* material = RenderMaterial();
  if (!material) return std::exchange(_tweenSequence, {}).Kill();
  // Read before the rewind, which can move the value back to the tween's start.
  const QVariant current = MaterialPropertyGetter(material);
  _tweenSequence.Rewind();
  const QVariant& kept = restoreInitialValueWhenTurnedOff ? _initialValue : current;
  if (kept.isValid()) MaterialPropertySetter(material, kept);
}

void MaterialPropertyTween::BuildSequence() {
  Material* material = RenderMaterial();
  if (!material) return;
  // Stored before fromValue is written, or switching off would restore the wrong value. With 0.2
  // on the material, fromValue 0 and toValue 1, the tween runs from 0 to 1 and 0.2 is put back.
  _initialValue = MaterialPropertyGetter(material);
  if (setFromValue) MaterialPropertySetter(material, _fromValue);
  const Tween tween = CreateTween(material, _toValue, effectDuration)
                          .Ease(static_cast<QEasingCurve::Type>(easeType))
                          .Unscaled(timeIndependent);
  const bool endsOnce = loopCount == 0;
  // Owned by the object, as the tweens are killed with it.
  _tweenSequence = Tweens::Sequence(Item())
                       .Loops(loopCount)
                       .Unscaled(timeIndependent)
                       .Id(material)
                       .KeepAfterEnd()
                       .Append(tween)
                       .AppendInterval(endDelay)
                       .AppendCallback([this, endsOnce] {
                         // Reached after the tween and endDelay: with a duration of 1 and an
                         // endDelay of 0.5, 1.5 seconds into the cycle.
                         if (endsOnce) {
                           emit effectEnded();
                         } else {
                           emit effectAboutToLoop();
                         }
                       });
  if (initialDelay > 0) {
    _tweenSequence.Pause();
    StartDelayed();
  }
  emit effectStarted();
}

void MaterialPropertyTween::StartDelayed() {
  _pendingDelayedStart.Stop();
  _pendingDelayedStart = StartRoutine(DelayedStart());
}

Routine MaterialPropertyTween::DelayedStart() {
  co_await Wait::Seconds(initialDelay, timeIndependent ? TimeBase::Real : TimeBase::Scaled);
  if (_tweenSequence.IsPlaying()) co_return;
  _tweenSequence.Play();
  emit effectStartedAfterInitialDelay();
}

#include "moc_MaterialPropertyTween.cpp"
