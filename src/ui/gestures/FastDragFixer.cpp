/*
 * Counts the steps between a left-button begin and end of drag and, when there was exactly one,
 * ends the view's drag again with the event's own velocity.
 */
#include "ui/gestures/FastDragFixer.h"

#include "engine/core/Console.h"
#include "ui/gestures/ScrollViewDrag.h"

void FastDragFixer::OnCreate() {
  if (ScrollViewDrag::IsScrollView(Item())) {
    _scrollRect = Item();
  } else {
    Console::Warning("FastDragFixer: there is no scroll view on this object", this);
  }
}

void FastDragFixer::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != Qt::LeftButton || !IsActiveAndEnabled()) return;
  _dragFrameCounter = 0;
  _dragging = true;
}

void FastDragFixer::OnDrag(PointerEventData& /*eventData*/) {
  if (_dragging) ++_dragFrameCounter;
}

void FastDragFixer::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != Qt::LeftButton || !std::exchange(_dragging, false)) return;
  if (_dragFrameCounter != 1 || !_scrollRect) return;
  // The view ignores an end of drag unless it is marked as dragging, and its own end clears the
  // velocity if it ran first, so both are set anew before the call.
  ScrollViewDrag::SetDragging(_scrollRect, true);
  ScrollViewDrag::SetVelocity(_scrollRect, eventData.velocity);
  ScrollViewDrag::OnEndDrag(_scrollRect, eventData);
  ScrollViewDrag::SetDragging(_scrollRect, false);
}

#include "moc_FastDragFixer.cpp"
