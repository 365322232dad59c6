/*
 * Shows a change as two fills, one at the old progress and one going to the new, with a divider at
 * the edge of the first. SetProgress lays out the start, and BuildSequence then lets the delta
 * fill animation, and at full the completed one, add to a single sequence. That sequence is kept
 * in _sequence, which Pause, Resume and the enable and disable hooks act on. SetUpIfNeeded has to
 * hand the bar to the animations before they are given any progress.
 */
#include "ui/widgets/DeltaProgressBar.h"

#include "engine/core/Console.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"

void DeltaProgressBar::SetProgress(double previousProgress, double updatedProgress, bool instant,
                                   bool /*invokeEvents*/) {
  SetUpIfNeeded();
  // The member is emptied before the kill, so anything that runs during it finds no old sequence
  // to act on.
  std::exchange(_sequence, {}).Kill();

  // The old value is capped at the new one, so a fall shows no band: from 0.8 to 0.5 both fills
  // start at 0.5.
  const double previous = std::min(std::clamp(previousProgress, 0.0, 1.0), updatedProgress);
  SetPreviousProgressFillAmount(previous);
  SetUpdatedProgressFillAmount(previous);
  if (previousProgressFill) previousProgressFill->SetColor(previousProgressColor);
  if (updatedProgressFill) updatedProgressFill->SetColor(updatedProgressColor);
  const double updated = std::clamp(updatedProgress, 0.0, 1.0);
  SetDividerVisible(updated < 1);

  // A negative updatedProgress makes previous negative too, hence the second clamp: -0.2 goes on
  // as 0.
  BuildSequence(std::clamp(previous, 0.0, 1.0), updated);
  // The copy keeps the sequence while its completion forgets it, or a listener starts another change.
  if (const Tween sequence = _sequence; instant) sequence.Kill(Tween::Ending::Complete);
  // On an inactive bar the sequence waits, and OnEnable plays it.
  if (!SceneObject::IsActiveInHierarchy(Item())) _sequence.Pause();
}

bool DeltaProgressBar::Pause() {
  if (_sequence.IsPlaying()) _sequence.Pause();
  return _sequence.IsActive();
}

bool DeltaProgressBar::Resume() {
  if (_sequence.IsActive() && !_sequence.IsPlaying()) _sequence.Play();
  return _sequence.IsActive();
}

void DeltaProgressBar::OverrideFillColors(const QColor& currentProgress, const QColor& newProgress) {
  // This also marks the bar as initialised, so OnCreate does not paint over the new colours. They
  // last until the next SetProgress, which sets the configured ones again.
  SetUpIfNeeded();
  if (previousProgressFill) previousProgressFill->SetColor(currentProgress);
  if (updatedProgressFill) updatedProgressFill->SetColor(newProgress);
}

void DeltaProgressBar::SetPreviousProgressFillAmount(double amount) {
  if (previousProgressFill) previousProgressFill->SetFillAmount(amount);
  PlaceDivider();
}

void DeltaProgressBar::SetUpdatedProgressFillAmount(double amount) {
  if (updatedProgressFill) updatedProgressFill->SetFillAmount(amount);
}

void DeltaProgressBar::SetDividerVisible(bool isVisible) {
  // A bar that shows no divider never shows it, whatever its animations ask.
  if (divider) SceneObject::SetActive(divider, isVisible && showDivider);
}

void DeltaProgressBar::OnCreate() {
  // An earlier call has set _initialized, and starting from empty would undo its progress or
  // colours.
  if (!_initialized) SetProgress(0, 0, /*instant=*/true, /*invokeEvents=*/false);
}

void DeltaProgressBar::OnStart() {
  SetUpIfNeeded();
}

void DeltaProgressBar::OnEnable() {
  // PlaceDivider does nothing while the bar is inactive, so changes made in that time are caught
  // up here.
  PlaceDivider();
  if (_sequence.IsActive() && !_sequence.IsPlaying()) _sequence.Play();
}

void DeltaProgressBar::OnDisable() {
  if (_sequence.IsPlaying()) _sequence.Pause();
}

void DeltaProgressBar::OnDestroy() {
  std::exchange(_sequence, {}).Kill();
  Tweens::Kill(this);
}

void DeltaProgressBar::SetUpIfNeeded() {
  if (std::exchange(_initialized, true)) return;
  if (divider) SceneObject::SetActive(divider, showDivider);
  for (IFillAnimation* animation : {deltaFillAnimation.data(), completedAnimation.data()}) {
    if (animation) animation->Setup(this);
  }
}

void DeltaProgressBar::BuildSequence(double previous, double updated) {
  for (IFillAnimation* animation : {deltaFillAnimation.data(), completedAnimation.data()}) {
    if (animation) animation->SetProgress(previous, updated);
  }
  const bool reachesFull = updated >= 1;
  // The completed animation is required only at full: a change to 0.7 runs without it, a change to
  // 1 does not.
  if (!deltaFillAnimation || (reachesFull && !completedAnimation)) {
    Console::Error(QString("DeltaProgressBar: %1 has no %2 animation")
                       .arg(Name(), deltaFillAnimation ? "completed" : "delta fill"),
                   Item());
    return ShowEndWithoutAnimation(updated);
  }

  const FillTweenParams params{this, useUnscaledTime};
  const Tween sequence = params.Apply(Tweens::Sequence(this));
  // Both animations write to the same sequence, the delta fill first, so one pause or kill covers
  // both.
  deltaFillAnimation->BuildSequence(sequence, params, previous, updated);
  if (reachesFull) completedAnimation->BuildSequence(sequence, params, previous, updated);
  // The serial tells this sequence from a later one: if a listener starts change 4 while change 3
  // completes, 3 no longer matches and the new sequence is kept.
  sequence.OnComplete([this, serial = ++_sequenceSerial] {
    if (serial == _sequenceSerial) _sequence = {};
  });
  _sequence = sequence;
}

void DeltaProgressBar::ShowEndWithoutAnimation(double updated) {
  // No sequence exists on this path, so the end is drawn and the signals go out before SetProgress
  // returns.
  SetUpdatedProgressFillAmount(updated);
  emit finishedChanging(updated);
  if (updated < 1) return;
  SetDividerVisible(false);
  emit filled();
}

void DeltaProgressBar::PlaceDivider() {
  if (!divider || !SceneObject::IsActiveInHierarchy(Item())) return;
  if (!showDivider) return SceneObject::SetActive(divider, false);
  if (!previousProgressFill || !divider->parentItem()) return;
  const double share = std::clamp(previousProgressFill->FillAmount(), 0.0, 1.0);
  // The edge is found in the fill's own coordinates and mapped to the divider's parent: a fill 200
  // wide and 20 high at 0.25 gives the point (50, 10). Half the divider's size is then taken off
  // to centre it there.
  const QPointF boundary = previousProgressFill->mapToItem(
      divider->parentItem(), {previousProgressFill->width() * share, previousProgressFill->height() / 2});
  divider->setPosition(boundary - QPointF(divider->width() / 2, divider->height() / 2));
}

#include "moc_DeltaProgressBar.cpp"
