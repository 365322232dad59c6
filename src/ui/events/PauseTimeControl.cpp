/*
 * Pausing stores the time scale and writes 0, late update writes 0 again over other writers, and
 * resuming restores the stored scale.
 */
#include "ui/events/PauseTimeControl.h"

#include "engine/core/Numbers.h"
#include "engine/time/Time.h"

void PauseTimeControl::OnCreate() {
  if (!_initFlag) SetPaused(false);
}

void PauseTimeControl::SetPaused(bool pause) {
  _initFlag = true;
  // A second pause in a row would read the scale of 0 and lose the stored one.
  if (pause == IsEnabled()) return;
  if (pause) {
    _previousTimeScale = Time::Scale() > 0 ? Time::Scale() : kNone;
    Time::SetScale(0);
  } else {
    if (_previousTimeScale > 0) Time::SetScale(_previousTimeScale);
    _previousTimeScale = kNone;
  }
  SetEnabled(pause);
}

void PauseTimeControl::OnLateUpdate() {
  const double scale = Time::Scale();
  if (Approximately(static_cast<float>(scale), 0.0F)) return;
  if (_previousTimeScale < 0 && scale > 0) _previousTimeScale = scale;
  Time::SetScale(0);
}

#include "moc_PauseTimeControl.cpp"
