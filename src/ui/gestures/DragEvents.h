// Sends a drag event to an object: to its scroll view's own drag handling when it is one, and to its drag handlers.
#pragma once

#include <QQuickItem>

#include "ui/gestures/PointerEventData.h"

namespace DragEvents {

/// Whether the object takes drags: a `Flickable`, or the object of a component that is an `IDragHandler`.
bool Handles(QQuickItem* item);
/// To the object alone; false when nothing on it took the event.
bool Execute(QQuickItem* item, DragPhase phase, PointerEventData& eventData);
/// To the object, or else to its nearest ancestor that takes drags. The one that took it, or null.
QQuickItem* ExecuteHierarchy(QQuickItem* item, DragPhase phase, PointerEventData& eventData);

}  // namespace DragEvents
