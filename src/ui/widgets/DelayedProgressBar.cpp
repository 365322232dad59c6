/*
 * Draws a change of progress with two fills, one moved at once and the other by a delayed tween.
 * Both setters store the clamped value and call ApplyProgress, which replaces any change under
 * way. The sequence it builds is held as active when the bar is active in the scene, or else
 * paused as pending until OnEnable plays it.
 */
#include "ui/widgets/DelayedProgressBar.h"

#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/FillTweens.h"

void DelayedProgressBar::SetProgress(double progress) {
  const double old = _currentProgress;
  _currentProgress = std::clamp(progress, 0.0, 1.0);
  ApplyProgress(/*instant=*/Approximately(static_cast<float>(progress), static_cast<float>(old)), true);
}

void DelayedProgressBar::SetProgress(double progress, bool instant, bool invokeEvents) {
  if (Approximately(static_cast<float>(progress), static_cast<float>(_currentProgress))) return;
  _currentProgress = std::clamp(progress, 0.0, 1.0);
  ApplyProgress(instant, invokeEvents);
}

bool DelayedProgressBar::Pause() {
  // The running change comes first and the waiting one second; the result is also true for a
  // change that was paused already.
  Tween& sequence = _activeSequence.IsActive() ? _activeSequence : _pendingSequence;
  sequence.Pause();
  return sequence.IsActive();
}

bool DelayedProgressBar::Resume() {
  Tween& sequence = _activeSequence.IsActive() ? _activeSequence : _pendingSequence;
  sequence.Play();
  return sequence.IsActive();
}

void DelayedProgressBar::SetDeltaFillColor(const QColor& color) {
  if (deltaFill) deltaFill->SetColor(color);
}

void DelayedProgressBar::SetCurrentFillColor(const QColor& color) {
  if (currentFill) currentFill->SetColor(color);
}

void DelayedProgressBar::OnCreate() {
  // A progress set before creation has already been through ApplyProgress, and the reset to empty
  // would lose it.
  if (_initialized || _pendingSequence.IsActive()) return;
  _currentProgress = 0;
  for (FilledImage* fill : {deltaFill.data(), currentFill.data()}) {
    if (fill) fill->SetFillAmount(0);
  }
}

void DelayedProgressBar::OnEnable() {
  if (_pendingSequence.IsActive()) return _pendingSequence.Play();
  // A running change that OnDisable cut off is not resumed: both fills go straight to the stored
  // progress, without a signal.
  ApplyProgress(/*instant=*/true, /*invokeEvents=*/false);
}

void DelayedProgressBar::OnDisable() {
  Tweens::Kill(this);
  _activeSequence = {};
  if (_pendingSequence.IsPlaying()) _pendingSequence = {};
}

void DelayedProgressBar::ApplyProgress(bool instant, bool invokeEvents) {
  // An earlier tween left alive would go on moving a fill against the new change.
  Tweens::Kill(this);
  _initialized = true;
  if (!deltaFill || !currentFill) return Console::Error("DelayedProgressBar: both fills must be set", Item());

  if (instant) {
    deltaFill->SetFillAmount(_currentProgress);
    currentFill->SetFillAmount(_currentProgress);
    _pendingSequence = {};
    _activeSequence.Kill();
    _activeSequence = {};
    if (invokeEvents) emit progressFinishedChanged(_currentProgress);
    return;
  }

  // The comparison is with what the fill shows, which may be midway through an interrupted change.
  // From 0.2 to 0.6 the delta fill jumps and the current fill follows; from 0.6 to 0.2 the current
  // fill jumps and the delta fill follows.
  const bool isIncrease = _currentProgress > currentFill->FillAmount();
  FilledImage* jumping = isIncrease ? deltaFill : currentFill;
  FilledImage* following = isIncrease ? currentFill : deltaFill;
  jumping->SetFillAmount(_currentProgress);

  Tween sequence = Tweens::Sequence(this).Id(this).Unscaled(useUnscaledTime);
  sequence
      .InsertCallback(0,
                      [this, sequence] {
                        // A pending sequence that starts to play in OnEnable becomes the active
                        // one here, so Pause and Resume then find it there.
                        _activeSequence = sequence;
                        _pendingSequence = {};
                      })
      .AppendInterval(hesitationDuration)
      .Append(FillTweens::FillAmountTo(following, _currentProgress, delayedFillDuration)
                  .Ease(static_cast<QEasingCurve::Type>(delayedFillEase))
                  .Unscaled(useUnscaledTime));
  if (invokeEvents) sequence.OnComplete([this] { emit progressFinishedChanged(_currentProgress); });

  if (SceneObject::IsActiveInHierarchy(Item())) {
    _activeSequence = sequence;
    _pendingSequence = {};
  } else {
    _pendingSequence = sequence;
    // The jumping fill already shows the new value; only the follower waits for the bar to be
    // enabled.
    sequence.Pause();
  }
}

#include "moc_DelayedProgressBar.cpp"
