/*
 * Walks the trees of scene objects depth first into flat lists, each parent before its children,
 * and scans such lists for the first match. `Subtree` and `Everything` do the collecting; the
 * searches by name and tag run over every active object, so each call walks all scenes anew.
 * `AtPath` instead goes down level by level.
 */
#include "engine/scene/Find.h"

#include "engine/scene/Scenes.h"

namespace Find {
namespace {

void Collect(QQuickItem* item, Inactive inactive, QList<QQuickItem*>& found) {
  if (inactive == Inactive::Skip && !SceneObject::IsActiveSelf(item)) return;
  found << item;
  for (QQuickItem* child : SceneObject::ChildrenOf(item)) Collect(child, inactive, found);
}

QQuickItem* FirstOf(const QList<QQuickItem*>& items, auto matches) {
  const auto found = std::ranges::find_if(items, matches);
  return found == items.end() ? nullptr : *found;
}

QQuickItem* FirstNamed(const QList<QQuickItem*>& items, const QString& name) {
  return FirstOf(items, [&](const QQuickItem* item) { return item->objectName() == name; });
}

}  // namespace

QList<QQuickItem*> Subtree(const QQuickItem* root, Inactive inactive) {
  QList<QQuickItem*> found;
  // `Collect` checks each item's own switch only, so an inactive ancestor above `root` has to be
  // ruled out here.
  const bool isSearched = inactive == Inactive::Include ? root != nullptr : SceneObject::IsActiveInHierarchy(root);
  if (isSearched) Collect(const_cast<QQuickItem*>(root), inactive, found);
  return found;
}

QList<QQuickItem*> Everything(Inactive inactive) {
  QList<QQuickItem*> found;
  for (const Scene* scene : Scenes::All() + QList{Scenes::Persistent()}) {
    for (QQuickItem* top : SceneObject::ChildrenOf(scene)) Collect(top, inactive, found);
  }
  return found;
}

QQuickItem* Named(const QString& name) {
  return FirstNamed(Everything(), name);
}

QQuickItem* Tagged(const QString& tag) {
  return FirstOf(Everything(), [&](const QQuickItem* item) { return SceneObject::TagOf(item) == tag; });
}

QQuickItem* AtPath(const QQuickItem* root, const QString& path) {
  auto* item = const_cast<QQuickItem*>(root);
  // Takes the first child of each name and never turns back to a second one. An empty path gives
  // `root` itself.
  for (const QString& name : path.split('/', Qt::SkipEmptyParts))
    item = FirstNamed(SceneObject::ChildrenOf(item), name);
  return item;
}

}  // namespace Find
