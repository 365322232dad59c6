/*
 * Finds markers, spreads them down the hierarchy and hangs bones on marked objects.
 */
#include "ui/springs/SpringBoneInstance.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/springs/SpringBone.h"

namespace {

bool IsMarked(QQuickItem* item) {
  // A removed marker can stay on the item until the frame ends, so each one is asked whether it
  // still counts.
  const auto markers = Find::AllOn<SpringBoneInstance>({item});
  return std::ranges::any_of(markers, &SpringBoneInstance::IsMarker);
}

}  // namespace

QList<SpringBoneInstance*> SpringBoneInstance::AllMarkers() {
  QList<SpringBoneInstance*> markers = Find::AllOfType<SpringBoneInstance>(Find::Inactive::Include);
  markers.removeIf([](const SpringBoneInstance* marker) { return !marker->IsMarker(); });
  return markers;
}

SpringBone* SpringBoneInstance::AddSpringBone() {
  // Null when the object has no children.
  QQuickItem* hung = SceneObject::ChildrenOf(Item()).value(0);
  return SceneObject::AddComponent<SpringBone>(Item(), [hung](SpringBone& bone) { bone.child = hung; });
}

void SpringBoneInstance::UnmarkSelf() {
  _isUnmarked = true;
  SceneObject::Destroy(this);
}

void SpringBoneInstance::MarkChildren() {
  for (QQuickItem* child : SceneObject::ChildrenOf(Item())) {
    // A leaf has nothing to hang. In a chain A, B, C, D marked at A, B and C gain markers and D
    // does not.
    if (SceneObject::ChildrenOf(child).isEmpty() || IsMarked(child)) continue;
    SceneObject::AddComponent<SpringBoneInstance>(child)->MarkChildren();
  }
}

#include "moc_SpringBoneInstance.cpp"
