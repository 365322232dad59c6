/*
 * Filters its item's mouse events and fires on the left press, while the component is active and
 * enabled.
 */
#include "ui/gestures/ClickHandler.h"

#include <QMouseEvent>

void ClickHandler::OnCreate() {
  Item()->setAcceptedMouseButtons(Qt::LeftButton);
  Item()->installEventFilter(this);
}

bool ClickHandler::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Item() || !IsActiveAndEnabled()) return false;
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
  if (type == QEvent::MouseButtonPress) {
    if (mouse.button() != Qt::LeftButton) return false;
    Invoke();
  }
  // Moves and releases are consumed as well, though only the press fires; this keeps them from the
  // item's own handling.
  event->accept();
  return true;
}

#include "moc_ClickHandler.cpp"
