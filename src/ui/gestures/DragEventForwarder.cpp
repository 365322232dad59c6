/*
 * Stores the receiver, and when it really changes, updates pointer input before telling listeners.
 */
#include "ui/gestures/DragEventForwarder.h"

void DragEventForwarder::SetDragTarget(QQuickItem* target) {
  if (std::exchange(_dragTarget, target) == target) return;
  UpdatePointerInput();
  emit dragTargetChanged();
}

#include "moc_DragEventForwarder.cpp"
