/*
 * Hands QML a list property over the bone's colliders, held by `QPointer`.
 */
#include "engine/springs/SpringBone.h"

#include "engine/core/WeakListProperty.h"
#include "engine/springs/SpringCollider.h"

QQmlListProperty<SpringCollider> SpringBone::Colliders() {
  return WeakListProperty(this, colliders);
}

#include "moc_SpringBone.cpp"
