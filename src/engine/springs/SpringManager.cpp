/*
 * Hands QML a list property over the manager's bones, held by `QPointer`.
 */
#include "engine/springs/SpringManager.h"

#include "engine/core/WeakListProperty.h"
#include "engine/springs/SpringBone.h"

QQmlListProperty<SpringBone> SpringManager::SpringBones() {
  return WeakListProperty(this, springBones);
}

#include "moc_SpringManager.cpp"
