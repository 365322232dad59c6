/*
 * Turns the component's hooks into one list registration: `_tracked` makes a repeated start or
 * stop do nothing, and subclasses supply the list calls.
 */
#include "ui/targets/TrackedTarget.h"

#include "engine/scene/SceneObject.h"

void TrackedTarget::StartTracking() {
  if (_tracked || (_trackOnlyWhenActive && !SceneObject::IsActiveInHierarchy(Item()))) return;
  _tracked = true;
  InsertIntoTargetList();
}

void TrackedTarget::StopTracking() {
  if (!std::exchange(_tracked, false)) return;
  RemoveFromTargetList();
}

void TrackedTarget::OnDisable() {
  if (_trackOnlyWhenActive) StopTracking();
}

void TrackedTarget::OnDestroy() {
  StopTracking();
}

#include "moc_TrackedTarget.cpp"
