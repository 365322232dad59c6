// What one step of a pointer gesture tells its handlers: where the pointer is, how far it moved, and whether it drags.
#pragma once

#include <QPointF>

/// Positions are in the stage's pixels. A forwarder may change `delta` and `velocity` on its way through.
struct PointerEventData {
  Qt::MouseButton button = Qt::LeftButton;
  QPointF pressPosition;
  QPointF position;
  /// Since the pointer's previous step.
  QPointF delta;
  /// The pointer's recent movement, in pixels a second.
  QPointF velocity;
  /// It moved past the drag threshold after it went down.
  bool dragging = false;
};

/// The three phases of a drag, in their order.
enum class DragPhase { Begin, Drag, End };
