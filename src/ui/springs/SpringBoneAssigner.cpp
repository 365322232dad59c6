/*
 * Turns markers into spring bones in two steps: GetParentInstances spreads markers down the
 * hierarchy, then MarkChildren replaces each one with a bone.
 */
#include "ui/springs/SpringBoneAssigner.h"

#include "engine/scene/Find.h"
#include "engine/springs/SpringBone.h"
#include "engine/springs/SpringCollider.h"
#include "engine/springs/SpringManager.h"
#include "ui/springs/SpringBoneInstance.h"

QList<SpringBoneInstance*> SpringBoneAssigner::GetParentInstances() const {
  const QList<SpringBoneInstance*> markers = SpringBoneInstance::AllMarkers();
  // The list was gathered beforehand, so markers added by this loop are not in the result.
  for (SpringBoneInstance* marker : markers) marker->MarkChildren();
  return markers;
}

void SpringBoneAssigner::MarkChildren() {
  const auto colliders = Find::AllOfType<SpringCollider>(Find::Inactive::Include);
  QList<QPointer<SpringBone>> bones;
  for (SpringBoneInstance* marker : SpringBoneInstance::AllMarkers()) {
    SpringBone* bone = marker->AddSpringBone();
    bone->springAxis = targetBoneAxis;
    bone->colliders = {colliders.begin(), colliders.end()};
    marker->UnmarkSelf();
    bones << bone;
  }
  // Replaces the manager's list, so bones from an earlier run drop out of it.
  if (springManager) springManager->springBones = bones;
}

void SpringBoneAssigner::RemoveAllSprings() {
  // Markers go too, or a later MarkChildren would make bones from them.
  for (SpringBoneInstance* marker : SpringBoneInstance::AllMarkers()) marker->UnmarkSelf();
  for (SpringBone* bone : Find::AllOfType<SpringBone>(Find::Inactive::Include)) SceneObject::Destroy(bone);
}

#include "moc_SpringBoneAssigner.cpp"
