/*
 * Keeps the collider centred on the item it follows and tests points against its rectangle or
 * ellipse.
 */
#include "engine/particles/ParticleCollider.h"

#include "engine/scene/SceneObject.h"

namespace {

int nextInstanceId = 1;

}  // namespace

ParticleCollider::ParticleCollider(QQuickItem* parent) : QQuickItem(parent), _instanceId(nextInstanceId++) {}

void ParticleCollider::SetFollows(QQuickItem* item) {
  if (std::exchange(_follows, item) == item) return;
  Follow();
  emit followsChanged();
}

void ParticleCollider::Follow() {
  if (_follows && _follows != this && parentItem()) {
    SceneObject::SetWorldPosition(this, SceneObject::WorldPosition(_follows));
  }
}

void ParticleCollider::componentComplete() {
  QQuickItem::componentComplete();
  // Follow does nothing without a parent, so it is tried again once the item is complete.
  Follow();
}

bool ParticleCollider::Contains(QPointF point) const {
  if (!_round) return QRectF(0, 0, width(), height()).contains(point);
  if (width() <= 0 || height() <= 0) return false;
  // Offsets are measured in half-axes: in a 100 by 50 ellipse, the point (100, 25) gives 1 and 0,
  // just on the edge.
  const double dx = (point.x() - width() / 2) / (width() / 2);
  const double dy = (point.y() - height() / 2) / (height() / 2);
  return dx * dx + dy * dy <= 1;
}

#include "moc_ParticleCollider.cpp"
