/*
 * Keeps the scale in a direct child of the item, where later callers find it again, and asks for
 * an update only when it changes.
 */
#include "ui/effects/AxisScale.h"

#include <QMatrix4x4>

AxisScale::AxisScale(QQuickItem* item) : QQuickTransform(item), _item(item) {
  appendToItem(item);
}

AxisScale* AxisScale::Of(QQuickItem* item) {
  if (!item) return nullptr;
  auto* scale = item->findChild<AxisScale*>({}, Qt::FindDirectChildrenOnly);
  return scale ? scale : new AxisScale(item);
}

void AxisScale::SetScale(QVector3D scale) {
  if (std::exchange(_scale, scale) != scale) update();
}

void AxisScale::applyTo(QMatrix4x4* matrix) const {
  const QPointF origin = _item ? _item->transformOriginPoint() : QPointF();
  // Scales about the origin: with origin 50 and scale 2, x 60 becomes 70 and 50 stays put.
  matrix->translate(static_cast<float>(origin.x()), static_cast<float>(origin.y()));
  matrix->scale(_scale.x(), _scale.y());
  matrix->translate(static_cast<float>(-origin.x()), static_cast<float>(-origin.y()));
}

#include "moc_AxisScale.cpp"
