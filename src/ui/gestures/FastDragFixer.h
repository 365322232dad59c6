// Makes the scroll view on its object answer a flick that reached it as a single drag step.
#pragma once

#include "engine/scene/Component.h"
#include "ui/gestures/IDragHandler.h"

/// The scroll view measures its velocity between steps, and the one step of such a flick comes with the begin of the
/// drag, so on its own the view would stop dead. This hands it the pointer's velocity in that case.
class FastDragFixer : public Component, public IDragHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  void OnCreate() override;

 private:
  /// The scroll view on the same object, when it is one.
  QPointer<QQuickItem> _scrollRect;
  int _dragFrameCounter = 0;
  bool _dragging = false;
};
