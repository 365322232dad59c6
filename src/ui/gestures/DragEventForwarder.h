// Passes the drags that land on its object on to one receiver, such as the scroll view behind a grid of tiles.
#pragma once

#include "ui/gestures/DragForwarding.h"

class DragEventForwarder : public DragForwarding {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* dragTarget READ DragTarget WRITE SetDragTarget NOTIFY dragTargetChanged)

 public:
  QQuickItem* DragTarget() const { return _dragTarget; }
  void SetDragTarget(QQuickItem* target);

 signals:
  void dragTargetChanged();

 protected:
  QQuickItem* Receiver() override { return _dragTarget; }

 private:
  QPointer<QQuickItem> _dragTarget;
};
