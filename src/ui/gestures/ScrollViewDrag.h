// A scroll view's own handling of the drags sent to it: a `Flickable` follows them and flicks on at their end.
#pragma once

#include <QQuickItem>

#include "ui/gestures/PointerEventData.h"

/// Its pointer, when it has one of its own, is the `Flickable`'s business; this is for drags that others forward.
/// The content stays within its bounds along the axes on which the view moves.
namespace ScrollViewDrag {

/// A drag that rested longer than this before it ended does not flick.
inline constexpr double kStaleVelocitySeconds = 0.1;

bool IsScrollView(const QQuickItem* item);

/// Stops a flick under way.
void OnBeginDrag(QQuickItem* view, PointerEventData& eventData);
void OnDrag(QQuickItem* view, PointerEventData& eventData);
/// Flicks on with the velocity measured between the drag's steps, unless it rested since, and ends the drag.
void OnEndDrag(QQuickItem* view, PointerEventData& eventData);
void Handle(QQuickItem* view, DragPhase phase, PointerEventData& eventData);

/// Between a begin and an end of drag. Only a dragging view flicks at the end.
bool IsDragging(const QQuickItem* view);
void SetDragging(QQuickItem* view, bool isDragging);
/// What the steps of the drag showed. A step that comes at the same moment as the one before it, as the first step
/// comes with the begin of drag, shows none.
QPointF Velocity(const QQuickItem* view);
void SetVelocity(QQuickItem* view, QPointF velocity);

}  // namespace ScrollViewDrag
