// The base of the components that pass the drags on their object on to a receiver, typically a scroll view behind a
// grid of tiles: each drag goes on as a horizontal and a vertical part.
#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "ui/gestures/IDragHandler.h"

/// It takes the pointer of its object, which had better not be a button of its own, and keeps its parents from taking
/// it over, so that a drag that starts on the object stays with it. Drags forwarded to the object pass on too.
class DragForwarding : public Component, public IDragHandler {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool sendHorizontalDrags MEMBER sendHorizontalDrags)
  Q_PROPERTY(bool sendVerticalDrags MEMBER sendVerticalDrags)
  /// From a press on the object until it is released or becomes a drag, for the look of a pressed tile.
  Q_PROPERTY(bool pointerDown READ IsPointerDown NOTIFY pointerDownChanged)

 public:
  /// How far back the pointer's velocity looks.
  static constexpr double kVelocityWindowSeconds = 0.1;

  bool sendHorizontalDrags = true;
  bool sendVerticalDrags = true;

  void OnBeginDrag(PointerEventData& eventData) override { SplitDelta(DragPhase::Begin, eventData); }
  void OnDrag(PointerEventData& eventData) override { SplitDelta(DragPhase::Drag, eventData); }
  void OnEndDrag(PointerEventData& eventData) override { SplitDelta(DragPhase::End, eventData); }

  bool IsPointerDown() const { return _pointer && !_pointer->dragging; }

 signals:
  void pointerDownChanged();

 protected:
  /// Null forwards nothing.
  virtual QQuickItem* Receiver() = 0;
  /// The horizontal part goes to the receiver or its nearest ancestor that takes drags; then the vertical part to the
  /// receiver alone. The event keeps the second part.
  virtual void SplitDelta(DragPhase phase, PointerEventData& eventData);
  /// A press and release on the object; `dragging` tells whether the pointer dragged in between.
  virtual void OnPointerClick(const PointerEventData& /*eventData*/) {}
  /// Whether the object takes the pointer at all. Call `UpdatePointerInput` when the answer changes.
  virtual bool TakesPointer() const { return true; }
  void UpdatePointerInput();

  void OnCreate() override;
  /// A drag under way ends here.
  void OnDisable() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Sample {
    double time;
    QPointF position;
  };

  void Press(const QMouseEvent& event);
  void Move(const QMouseEvent& event);
  void Release(const QMouseEvent& event);
  void Step(PointerEventData& pointer, QPointF position);
  /// Each handler gets its own copy, so that one that splits it leaves the others the whole event.
  void Raise(DragPhase phase);
  void StopTracking();

  std::optional<PointerEventData> _pointer;
  std::deque<Sample> _samples;
  bool _isForwarding = false;
};
