/*
 * Moves singletons out of their scenes and creates those linked to a type. The root itself goes to
 * the persistent scene, and the others become children of its item, so they persist with it.
 */
#include "framework/lifetime/RootSingleton.h"

#include <map>
#include <typeindex>

#include "engine/scene/Scenes.h"

namespace {

std::map<std::type_index, std::vector<void (*)()>>& LinkedSingletonList() {
  static std::map<std::type_index, std::vector<void (*)()>> links;
  return links;
}

}  // namespace

void RootSingleton::AddLink(const std::type_info& to, void (*createLinked)()) {
  LinkedSingletonList()[to].push_back(createLinked);
}

void RootSingleton::CreateLinkedSingletonsFor(const std::type_info& type) {
  if (IsShuttingDown()) return;
  for (const auto createLinked : LinkedSingletonList()[type]) createLinked();
}

bool RootSingleton::IsPersistent(const SingletonBase& instance) {
  return Scenes::Of(instance.Item()) == Scenes::Persistent();
}

void RootSingleton::MakePersistent(SingletonBase& instance) {
  // A second call must change nothing, or the name would gain its suffix twice.
  if (IsShuttingDown() || IsPersistent(instance)) return;
  QQuickItem* item = instance.Item();
  if (qobject_cast<RootSingleton*>(&instance)) {
    item->setObjectName(item->objectName() + " (Persistent)");
    // As large as a scene, for the singletons that anchor themselves to their parent.
    item->setSize(Scenes::Persistent()->size());
    Scenes::MakePersistent(item);
  } else if (instance.MoveToRoot()) {
    // Asking for the instance creates the root if there is none yet. Once the root shuts down that
    // call would throw, hence the check at the top.
    SceneObject::SetParent(item, Instance()->Item());
    if (instance.MoveToOrigin()) SceneObject::SetWorldPosition(item, {0, 0});
  }
}

#include "moc_RootSingleton.cpp"
