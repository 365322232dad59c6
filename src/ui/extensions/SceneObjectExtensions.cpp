/*
 * Finds objects by tag or path, groups them by a layer number kept in a dynamic property, and
 * walks a hierarchy depth first.
 */
#include "ui/extensions/SceneObjectExtensions.h"

#include "engine/core/Console.h"
#include "engine/scene/Scenes.h"

namespace SceneObjectExtensions {
namespace {

constexpr auto kLayerProperty = "objectLayer";

void Visit(QQuickItem* item, int depth, const VisitorDelegate& visitor) {
  visitor(item, depth);
  // The children are read after the visitor returns, and each child's subtree is finished before
  // the next sibling.
  for (QQuickItem* child : SceneObject::ChildrenOf(item)) Visit(child, depth + 1, visitor);
}

QQuickItem* TaggedAtPath(const QString& tag, const QString& path) {
  // "Root/Child/Leaf" splits into the root name "Root" and the path "Child/Leaf" below it.
  const QString rootName = path.section('/', 0, 0);
  for (const Scene* scene : Scenes::All()) {
    for (const QQuickItem* root : SceneObject::ChildrenOf(scene)) {
      if (root->objectName() != rootName) continue;
      QQuickItem* candidate = Find::AtPath(root, path.section('/', 1));
      // Several roots may share the name, so a miss or a wrong tag moves on to the next root.
      if (candidate && SceneObject::TagOf(candidate) == tag) return candidate;
    }
  }
  return nullptr;
}

}  // namespace

bool IsDontDestroyOnLoad(const QQuickItem* go) {
  return go && Scenes::Of(go) == Scenes::Persistent();
}

int LayerOf(const QQuickItem* go) {
  RequireArgument(go, "go");
  return go->property(kLayerProperty).toInt();
}

void SetLayerRecursively(QQuickItem* go, int layer) {
  for (QQuickItem* item : Find::Subtree(go, Find::Inactive::Include)) item->setProperty(kLayerProperty, layer);
}

QQuickItem* FindSceneObjectByTag(const QString& tag, const QString& hintPath) {
  if (QQuickItem* active = Find::Tagged(tag)) return active;
  // A hint that leads nowhere gives null without a log entry; the error below is for an empty hint
  // alone.
  if (!hintPath.isEmpty()) return TaggedAtPath(tag, hintPath);
  Console::Error("hint path for tag " + tag +
                 " not specified. Use hint path if the tagged GO might be inactive when we go looking for it");
  return nullptr;
}

void TraverseHierarchy(QQuickItem* go, const VisitorDelegate& visitor) {
  RequireArgument(go, "go");
  // An empty `std::function` tests false, so it is refused here before the walk starts.
  RequireArgument(visitor, "visitor");
  Visit(go, 0, visitor);
}

}  // namespace SceneObjectExtensions
