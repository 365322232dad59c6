/*
 * Picks the receiver afresh for each event, so a drag can pass to another target midway if the
 * active one changes.
 */
#include "ui/gestures/DragEventForwarderList.h"

#include "engine/core/Console.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/SceneObject.h"

QQuickItem* DragEventForwarderList::GetDragTarget() const {
  for (const QPointer<QQuickItem>& target : dragTargets) {
    if (target && SceneObject::IsActiveInHierarchy(target)) return target;
  }
  return nullptr;
}

void DragEventForwarderList::SplitDelta(DragPhase phase, PointerEventData& eventData) {
  // The warning stops nothing: the base class looks for the receiver itself and returns when there
  // is none.
  if (warnIfNoTargets && !GetDragTarget()) Console::Warning(kNoTargetsWarning, this);
  DragForwarding::SplitDelta(phase, eventData);
}

QQmlListProperty<QQuickItem> DragEventForwarderList::DragTargets() {
  return WeakListProperty(this, dragTargets);
}

#include "moc_DragEventForwarderList.cpp"
