/*
 * Relays each change raised on `StreakWindow::VisibilityChanged` as two signals:
 * `visibilityChanged` with the new state first, then `visible` or `hidden` to match.
 */
#include "engagement/streak_window/StreakWindowVisibilityEventSource.h"

#include "engagement/streak_window/StreakWindow.h"

void StreakWindowVisibilityEventSource::OnCreate() {
  StreakWindow::VisibilityChanged.Subscribe(this, &StreakWindowVisibilityEventSource::OnStreakWindowVisibilityChanged);
}

void StreakWindowVisibilityEventSource::OnStreakWindowVisibilityChanged(bool isVisible) {
  emit visibilityChanged(isVisible);
  if (isVisible) {
    emit this->visible();
  } else {
    emit hidden();
  }
}

#include "moc_StreakWindowVisibilityEventSource.cpp"
