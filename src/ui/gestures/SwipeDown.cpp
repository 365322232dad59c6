/*
 * Watches the touches of the whole window and looks once a frame for a swipe down. The event
 * filter keeps the list of fingers up to date and lets the events pass; the update compares that
 * list with the positions recorded for the same number of fingers. Both rely on the list's order,
 * since a finger is matched to its start by index.
 */
#include "ui/gestures/SwipeDown.h"

#include <QTouchEvent>

#include "engine/scene/Stage.h"
#include "ui/gestures/BuildPermission.h"

void SwipeDown::OnCreate() {
  const bool isDuplicate = IsCreated() && Instance() != this;
  SingletonBase::OnCreate();
  if (isDuplicate) throw InvalidOperationError("can only have one instance of SwipeDown");
}

void SwipeDown::OnEnable() {
  // Without permission the filter is not installed, so no touches are gathered.
  if (!BuildPermission::IsPermitted(permittedConditions, "SwipeDown", "Never permitted")) return SetEnabled(false);
  _window = Stage::Get()->window();
  if (_window) _window->installEventFilter(this);
}

void SwipeDown::OnDisable() {
  if (_window) _window->removeEventFilter(this);
  _touches.clear();
}

bool SwipeDown::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: Follow(static_cast<const QTouchEvent&>(*event)); break;
    case QEvent::TouchCancel: _touches.clear(); break;
    default: break;
  }
  return false;
}

void SwipeDown::Follow(const QTouchEvent& event) {
  for (const QEventPoint& point : event.points()) {
    const QPointF position = Stage::Get()->mapFromScene(point.scenePosition());
    const auto touch = std::ranges::find(_touches, point.id(), &Touch::id);
    switch (point.state()) {
      case QEventPoint::Pressed:
        if (touch == _touches.end()) _touches.append({.id = point.id(), .position = position});
        break;
      case QEventPoint::Updated:
        // An update that leaves the finger in place keeps the mark of an earlier move in the same
        // frame.
        if (touch != _touches.end() && touch->position != position) *touch = {touch->id, position, true};
        break;
      case QEventPoint::Released:
        if (touch != _touches.end()) _touches.erase(touch);
        break;
      default: break;
    }
  }
}

void SwipeDown::OnUpdate() {
  const int fingers = static_cast<int>(_touches.size());
  // Recorded positions last until no finger is left or there are too many. Going from two fingers
  // to one and back therefore still measures from the first two positions.
  if (fingers < 1 || fingers > kMaxFingers) {
    initialPositions.clear();
  } else if (const auto recorded = initialPositions.find(fingers); recorded == initialPositions.end()) {
    QList<QPointF> positions;
    for (const Touch& touch : _touches) positions.append(touch.position);
    initialPositions.emplace(fingers, std::move(positions));
  } else if (IsSwipe(recorded->second)) {
    // The next swipe with as many fingers needs the whole distance again.
    initialPositions.erase(recorded);
    // The entry is erased before the event is raised, so no iterator into the map is held while
    // handlers run.
    OnSwipeDown.Raise(fingers);
  }
  // The marks start afresh for the next frame, so a swipe needs every finger to have moved within
  // one frame.
  for (Touch& touch : _touches) touch.moved = false;
}

bool SwipeDown::IsSwipe(const QList<QPointF>& from) const {
  for (qsizetype i = 0; i < _touches.size(); ++i) {
    // The recorded list has as many entries as there are touches, because its key is their number.
    // With a threshold of 125, a finger from y 200 to 325 just suffices.
    if (!_touches[i].moved || _touches[i].position.y() - from[i].y() < swipeThreshold) return false;
  }
  return true;
}

#include "moc_SwipeDown.cpp"
