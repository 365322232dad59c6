/*
 * Turns mouse events into a pressed state and clicks. A press on an interactable button begins a
 * hold, moves show it as pressed only while the pointer is inside, and a release inside during the
 * hold is a click. Property signals are sent only when the value really changes.
 */
#include "engine/input/AbstractButton.h"

#include <QCursor>

#include "engine/core/Console.h"

AbstractButton::AbstractButton(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
}

void AbstractButton::SetText(const QString& text) {
  if (std::exchange(_text, text) != text) emit textChanged();
}

void AbstractButton::SetInteractable(bool isInteractable) {
  if (std::exchange(_isInteractable, isInteractable) == isInteractable) return;
  // Ends a hold in progress, so that the release still to come gives no click.
  if (!isInteractable) mouseUngrabEvent();
  setCursor(isInteractable ? Qt::PointingHandCursor : Qt::ArrowCursor);
  emit interactableChanged();
}

void AbstractButton::mousePressEvent(QMouseEvent*) {
  _isHeld = _isInteractable;
  SetPressed(_isHeld);
}

void AbstractButton::mouseMoveEvent(QMouseEvent* event) {
  SetPressed(_isHeld && contains(event->position()));
}

void AbstractButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool isClick = _isHeld && contains(event->position());
  // Clears _isHeld, so isClick has to be worked out before it, and listeners find the button no
  // longer pressed.
  mouseUngrabEvent();
  if (!isClick) return;
  emit clicked();
  Console::Guarded([this] { Clicked.Raise(); });
}

void AbstractButton::mouseUngrabEvent() {
  _isHeld = false;
  SetPressed(false);
}

void AbstractButton::SetPressed(bool isPressed) {
  if (std::exchange(_isPressed, isPressed) != isPressed) emit pressedChanged();
}

#include "moc_AbstractButton.cpp"
