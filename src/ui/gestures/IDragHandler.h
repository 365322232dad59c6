// A component that takes the drags sent to its object: those of its own pointer and those forwarded to it.
#pragma once

#include "ui/gestures/PointerEventData.h"

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;

  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
  virtual void OnDrag(PointerEventData& eventData) = 0;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;

  /// Calls the handler of that phase.
  void Handle(DragPhase phase, PointerEventData& eventData) {
    switch (phase) {
      case DragPhase::Begin: return OnBeginDrag(eventData);
      case DragPhase::Drag: return OnDrag(eventData);
      case DragPhase::End: return OnEndDrag(eventData);
    }
  }
};
