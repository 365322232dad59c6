/*
 * Appends a pause, the growth of the gained fill and a report of the new progress to the bar's
 * sequence, each after the one before.
 */
#include "ui/widgets/LegacyDeltaAnimation.h"

#include "engine/core/Numbers.h"
#include "ui/widgets/DeltaProgressBar.h"
#include "ui/widgets/FillTweens.h"

void LegacyDeltaAnimation::BuildSequence(const Tween& sequence, const FillTweenParams& tweenParams,
                                         double previousProgressClamped, double newProgressClamped) {
  if (!_owner) return;
  _owner->SetDividerVisible(previousProgressClamped < 1);
  sequence.AppendInterval(hesitationDuration);
  if (FilledImage* gained = _owner->updatedProgressFill;
      gained && !Approximately(static_cast<float>(newProgressClamped), static_cast<float>(previousProgressClamped))) {
    sequence.Append(tweenParams.Apply(FillTweens::FillAmountTo(gained, newProgressClamped, fillDuration))
                        .Ease(static_cast<QEasingCurve::Type>(fillEase)));
  }
  // Appended even when no growth was, so a change from 0.4 to 0.4 still reports after the
  // hesitation. The guarded pointer skips a bar destroyed before then.
  sequence.AppendCallback([owner = _owner, newProgressClamped] {
    if (owner) owner->RaiseFinishedChanging(newProgressClamped);
  });
}

#include "moc_LegacyDeltaAnimation.cpp"
