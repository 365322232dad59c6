// Moves an item on screen without touching its own position, anchors or scale.
#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

class MatrixTransform final : public QQuickTransform {
  Q_OBJECT

 public:
  explicit MatrixTransform(QQuickItem* item) : QQuickTransform(item) { appendToItem(item); }

  void Set(const QTransform& transform) {
    if (std::exchange(_transform, transform) == transform) return;
    update();
    emit changed();
  }

  void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_transform); }

 signals:
  /// For what follows the item's place on screen, which Qt does not announce for transforms.
  void changed();

 private:
  QTransform _transform;
};
