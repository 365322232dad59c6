/*
 * Follows the left button from press to release on its item and turns the travel between them into
 * swipe signals. The filter records the press and notes when the pointer has gone far enough to be
 * a drag; the release then checks the duration, flips the y axis and compares the travel with the
 * thresholds. Press position and drag mark are cleared on release and on disabling, so that no
 * gesture carries over into the next.
 */
#include "ui/gestures/SwipeListener.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <cmath>

#include "engine/scene/Stage.h"
#include "engine/time/Time.h"

namespace {

QPointF OnScreen(const QQuickItem* item, const QMouseEvent& mouse) {
  const Stage* stage = Stage::Get();
  // Measured on the stage, the travel stays right even if the item itself moves under the pointer.
  return stage ? item->mapToItem(stage, mouse.position()) : mouse.scenePosition();
}

}  // namespace

std::vector<SwipeListener::Swipe> SwipeListener::SwipesOf(QPointF travel, QSizeF thresholds) {
  std::vector<Swipe> swipes;
  // A travel must exceed the threshold, not just reach it. With thresholds of 400 and 800, a
  // travel of (-450, 900) gives left and then up, and (-400, 900) gives up alone.
  if (std::abs(travel.x()) > thresholds.width()) swipes.push_back(travel.x() < 0 ? Swipe::Left : Swipe::Right);
  if (std::abs(travel.y()) > thresholds.height()) swipes.push_back(travel.y() < 0 ? Swipe::Down : Swipe::Up);
  return swipes;
}

QSizeF SwipeListener::Thresholds(QSizeF screen) const {
  const QSizeF thresholds(std::abs(horizontalSwipeThreshold), std::abs(verticalSwipeThreshold));
  if (!thresholdsAreFractionsOfResolution) return thresholds;
  // A share of 0.4 on a screen 1000 wide asks for more than 400 pixels.
  return {thresholds.width() * screen.width(), thresholds.height() * screen.height()};
}

void SwipeListener::OnCreate() {
  Item()->setAcceptedMouseButtons(Qt::LeftButton);
  Item()->installEventFilter(this);
}

void SwipeListener::OnDisable() {
  _press.reset();
  _isDragging = false;
}

bool SwipeListener::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Item() || !IsActiveAndEnabled()) return false;
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
  // A move event names no button of its own, so it is exempt from this test.
  if (mouse.button() != Qt::LeftButton && type != QEvent::MouseMove) return false;
  const QPointF at = OnScreen(Item(), mouse);
  if (type == QEvent::MouseButtonPress) {
    _press = at;
    _isDragging = false;
  } else if (!_press) {
    return false;
  } else if (type == QEvent::MouseMove) {
    if (!_isDragging && (at - *_press).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
      _isDragging = true;
      // The duration runs from the moment the drag begins, so time spent holding still after the
      // press does not count.
      _swipeStartTime = Time::Now(TimeBase::Scaled);
    }
  } else {
    EndDrag(*_press, at);
  }
  event->accept();
  return true;
}

void SwipeListener::EndDrag(QPointF press, QPointF release) {
  // Both points come by value, so clearing the press here leaves `press` intact.
  _press.reset();
  if (!std::exchange(_isDragging, false)) return;
  if (useSwipeDurationThreshold && Time::Now(TimeBase::Scaled) - _swipeStartTime > swipeDurationThreshold) return;
  const QSizeF screen = Stage::Get() ? Stage::Get()->size() : Stage::kSize;
  // The screen counts upwards, the stage downwards.
  const QPointF travel(release.x() - press.x(), press.y() - release.y());
  for (const Swipe swipe : SwipesOf(travel, Thresholds(screen))) Raise(swipe);
}

void SwipeListener::Raise(Swipe swipe) {
  switch (swipe) {
    case Swipe::Left: emit swipeLeft(); return;
    case Swipe::Right: emit swipeRight(); return;
    case Swipe::Up: emit swipeUp(); return;
    case Swipe::Down: emit swipeDown(); return;
  }
}

#include "moc_SwipeListener.cpp"
