// Moves an item on screen without touching its own position, anchors or scale.
#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

class MatrixTransform final : public QQuickTransform {
 public:
  explicit MatrixTransform(QQuickItem* item) : QQuickTransform(item) { appendToItem(item); }

  void Set(const QTransform& transform) {
    if (std::exchange(_transform, transform) != transform) update();
  }

  void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_transform); }

 private:
  QTransform _transform;
};
