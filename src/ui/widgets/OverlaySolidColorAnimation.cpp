/*
 * Keeps an overlay hidden until the bar fills, then fades its colour and tells the bar.
 */
#include "ui/widgets/OverlaySolidColorAnimation.h"

#include "engine/scene/SceneObject.h"
#include "ui/widgets/DeltaProgressBar.h"
#include "ui/widgets/FillTweens.h"

void OverlaySolidColorAnimation::Setup(DeltaProgressBar* owner) {
  _owner = owner;
  if (!overlayFill) return;
  overlayFill->SetColor(overlayInitialColor);
  SceneObject::SetActive(overlayFill, false);
}

void OverlaySolidColorAnimation::SetProgress(double previousProgressClamped, double /*newProgressClamped*/) {
  if (!overlayFill) return;
  // A change that starts at full keeps the overlay shown in its present colour; one that starts
  // lower hides and recolours it.
  SceneObject::SetActive(overlayFill, previousProgressClamped >= 1);
  if (previousProgressClamped < 1) overlayFill->SetColor(overlayInitialColor);
}

void OverlaySolidColorAnimation::BuildSequence(const Tween& sequence, const FillTweenParams& tweenParams,
                                               double /*previousProgressClamped*/, double /*newProgressClamped*/) {
  if (overlayFill) {
    overlayFill->SetFillAmount(1);
    SceneObject::SetActive(overlayFill, true);
    // Counted from the sequence's start: with 1.5 seconds already in it and a hesitation of 0.5,
    // the fade starts at 2 if it waits for the growth, else at 0.5.
    const double fadeStart = hesitationDuration + (fadeStartsAfterDeltaFill ? sequence.Duration() : 0);
    sequence.Insert(fadeStart, tweenParams.Apply(FillTweens::ColorTo(overlayFill, overlayColor, duration))
                                   .Ease(static_cast<QEasingCurve::Type>(colorEase)));
  }
  // The duration is read after the fade is inserted, so the callback waits for it too.
  sequence.InsertCallback(sequence.Duration(), [owner = _owner] {
    if (!owner) return;
    owner->SetDividerVisible(false);
    owner->RaiseFilled();
  });
}

#include "moc_OverlaySolidColorAnimation.cpp"
