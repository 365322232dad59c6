/*
 * Filters the item's mouse events ahead of the item itself: a left press sets the down flag, and
 * the matching release clears it and raises up and then, if it lies within the item, click. Moves
 * are consumed as well, while other kinds of event go on to the item.
 */
#include "ui/gestures/PointerEvents.h"

#include <QMouseEvent>

#include "engine/core/Console.h"

void PointerEvents::OnCreate() {
  Item()->setAcceptedMouseButtons(Qt::LeftButton);
  Item()->installEventFilter(this);
}

bool PointerEvents::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Item() || !IsActiveAndEnabled()) return false;
  const bool isMouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                       event->type() == QEvent::MouseButtonRelease;
  if (!isMouse) return false;
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
  if (event->type() == QEvent::MouseButtonPress) {
    if (mouse.button() != Qt::LeftButton) return false;
    _isDown = true;
    Raise("PointerEvents::PointerDown()", &PointerEvents::pointerDown);
  } else if (event->type() == QEvent::MouseButtonRelease) {
    // A release counts only after a press that was seen here. Disabling clears the flag, so a
    // release that follows it raises nothing.
    if (mouse.button() != Qt::LeftButton || !std::exchange(_isDown, false)) return false;
    Raise("PointerEvents::PointerUp()", &PointerEvents::pointerUp);
    if (Item()->contains(mouse.position())) Raise("PointerEvents::PointerClick()", &PointerEvents::pointerClick);
  }
  event->accept();
  return true;
}

void PointerEvents::Raise(const char* line, void (PointerEvents::*signal)()) {
  if (logging) Console::Log(line, this);
  emit(this->*signal)();
}

#include "moc_PointerEvents.cpp"
