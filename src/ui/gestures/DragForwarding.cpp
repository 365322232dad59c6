/*
 * Turns the mouse events of its item into a gesture of begin, drag and end phases, and a click.
 * `_pointer` exists from press to release and `_samples` holds recent positions for the velocity.
 * Each move updates both through `Step` before `Raise` hands out a copy, and `StopTracking` clears
 * them.
 */
#include "ui/gestures/DragForwarding.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyleHints>

#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "ui/gestures/DragEvents.h"

void DragForwarding::OnCreate() {
  Item()->installEventFilter(this);
  UpdatePointerInput();
}

void DragForwarding::OnDisable() {
  // Must come before `StopTracking`, since `Raise` does nothing once the pointer is reset.
  // Otherwise a receiver that got a begin would wait for its end.
  if (_pointer && _pointer->dragging) Raise(DragPhase::End);
  StopTracking();
}

void DragForwarding::UpdatePointerInput() {
  // There may be no item yet when a setter calls this; `OnCreate` calls it again.
  if (QQuickItem* item = Item()) item->setAcceptedMouseButtons(TakesPointer() ? Qt::LeftButton : Qt::NoButton);
}

void DragForwarding::SplitDelta(DragPhase phase, PointerEventData& eventData) {
  QQuickItem* receiver = Receiver();
  // A receiver that sends the drag back here would never end.
  if (!receiver || _isForwarding) return;
  // The rollback clears the flag on every way out, exceptions included, so one failed forward does
  // not block later ones.
  const QScopedValueRollback forwarding(_isForwarding, true);
  // Kept aside because the event is overwritten for each axis: a delta of (3, 4) goes out as (3,
  // 0), then as (0, 4).
  const QPointF delta = eventData.delta;
  const QPointF velocity = eventData.velocity;
  if (sendHorizontalDrags) {
    eventData.delta = {delta.x(), 0};
    eventData.velocity = {velocity.x(), 0};
    DragEvents::ExecuteHierarchy(receiver, phase, eventData);
  }
  if (sendVerticalDrags) {
    eventData.delta = {0, delta.y()};
    eventData.velocity = {0, velocity.y()};
    DragEvents::Execute(receiver, phase, eventData);
  }
}

bool DragForwarding::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Item() || !IsActiveAndEnabled() || !TakesPointer()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: Press(static_cast<QMouseEvent&>(*event)); break;
    case QEvent::MouseMove: Move(static_cast<QMouseEvent&>(*event)); break;
    case QEvent::MouseButtonRelease: Release(static_cast<QMouseEvent&>(*event)); break;
    default: return false;
  }
  event->accept();
  return true;
}

void DragForwarding::Press(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  // A release that never came, as when the object lost the pointer, ends the gesture before it.
  if (_pointer && _pointer->dragging) Raise(DragPhase::End);
  // Stage coordinates stay put while the drag moves the item itself, so the deltas do not shrink
  // or jump.
  const QPointF position = Stage::Get()->mapFromScene(event.scenePosition());
  _pointer = PointerEventData{.button = event.button(), .pressPosition = position, .position = position};
  _samples = {{Time::Now(TimeBase::Real), position}};
  // Stops an ancestor such as a `Flickable` from taking the mouse grab in the middle of the
  // gesture.
  Item()->setKeepMouseGrab(true);
  emit pointerDownChanged();
}

void DragForwarding::Move(const QMouseEvent& event) {
  if (!_pointer) return;
  Step(*_pointer, Stage::Get()->mapFromScene(event.scenePosition()));
  if (!_pointer->dragging) {
    const double threshold = QGuiApplication::styleHints()->startDragDistance();
    if (QLineF(_pointer->pressPosition, _pointer->position).length() < threshold) return;
    _pointer->dragging = true;
    emit pointerDownChanged();
    // The move that crosses the threshold raises both begin and drag, with the delta of that last
    // step alone: at a threshold of 10, moves to 6 and then 12 give 6.
    Raise(DragPhase::Begin);
  }
  Raise(DragPhase::Drag);
}

void DragForwarding::Release(const QMouseEvent& event) {
  if (!_pointer || event.button() != _pointer->button) return;
  Step(*_pointer, Stage::Get()->mapFromScene(event.scenePosition()));
  if (_pointer->dragging) Raise(DragPhase::End);
  const PointerEventData released = *_pointer;
  const bool isOnObject = Item()->contains(event.position());
  StopTracking();
  // Runs after a drag too, if the release is over the object; `dragging` in the copy tells the two
  // apart.
  if (isOnObject) OnPointerClick(released);
}

void DragForwarding::Step(PointerEventData& pointer, QPointF position) {
  pointer.delta = position - pointer.position;
  pointer.position = position;
  const double now = Time::Now(TimeBase::Real);
  _samples.push_back({now, position});
  while (_samples.size() > 2 && now - _samples[1].time >= kVelocityWindowSeconds) _samples.pop_front();
  // This is the latest sample at least a window old, or the press in a younger gesture.
  const Sample& oldest = _samples.front();
  const double elapsed = now - oldest.time;
  // 30 units in 0.1 seconds give 300 per second; no elapsed time gives zero, not a division by
  // zero.
  pointer.velocity = elapsed > 0 ? (position - oldest.position) / elapsed : QPointF();
}

void DragForwarding::Raise(DragPhase phase) {
  // A handler of the phase before may have ended the gesture, as one that disables this object does.
  if (!_pointer) return;
  // Handlers may change their event, as `SplitDelta` does, and the gesture's own state must not
  // follow.
  PointerEventData copy = *_pointer;
  Handle(phase, copy);
}

void DragForwarding::StopTracking() {
  const bool wasDown = IsPointerDown();
  _pointer.reset();
  _samples.clear();
  if (QQuickItem* item = Item()) item->setKeepMouseGrab(false);
  // Told last, so that listeners find the gesture fully cleared.
  if (wasDown) emit pointerDownChanged();
}

#include "moc_DragForwarding.cpp"
