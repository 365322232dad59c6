// Searches for components and scene objects. A component's type may be any class or interface it derives from.
#pragma once

#include "engine/scene/SceneObject.h"

namespace Find {

enum class Inactive { Skip, Include };

/// `root` and everything below it, parents first.
QList<QQuickItem*> Subtree(const QQuickItem* root, Inactive inactive = Inactive::Skip);
/// The objects of all scenes, the persistent one last.
QList<QQuickItem*> Everything(Inactive inactive = Inactive::Skip);

/// The first active object of that name or tag in any scene.
QQuickItem* Named(const QString& name);
QQuickItem* Tagged(const QString& tag);
/// Follows names separated by "/" down from `root`, through inactive objects too.
QQuickItem* AtPath(const QQuickItem* root, const QString& path);

/// The live components of type T on these objects.
template <class T>
QList<T*> AllOn(const QList<QQuickItem*>& items) {
  QList<T*> found;
  for (const QQuickItem* item : items) {
    for (QObject* child : item->children()) {
      auto* component = qobject_cast<Component*>(child);
      if (auto* match = IsLive(component) ? dynamic_cast<T*>(component) : nullptr) found << match;
    }
  }
  return found;
}

template <class T>
T* On(QQuickItem* item) {
  return item ? AllOn<T>({item}).value(0) : nullptr;
}

/// On `root` or below it.
template <class T>
QList<T*> AllInChildren(const QQuickItem* root, Inactive inactive = Inactive::Skip) {
  return AllOn<T>(Subtree(root, inactive));
}

template <class T>
T* InChildren(const QQuickItem* root, Inactive inactive = Inactive::Skip) {
  return AllInChildren<T>(root, inactive).value(0);
}

/// On `item` or above it.
template <class T>
T* InParents(QQuickItem* item) {
  for (; item; item = SceneObject::ParentOf(item)) {
    if (auto* match = On<T>(item)) return match;
  }
  return nullptr;
}

/// In any scene.
template <class T>
QList<T*> AllOfType(Inactive inactive = Inactive::Skip) {
  return AllOn<T>(Everything(inactive));
}

template <class T>
T* OfType(Inactive inactive = Inactive::Skip) {
  return AllOfType<T>(inactive).value(0);
}

}  // namespace Find
