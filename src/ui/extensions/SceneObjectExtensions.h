// Searches and walks over scene objects, beyond what the engine offers.
#pragma once

#include "engine/scene/Find.h"
#include "ui/extensions/RequiredArgument.h"

namespace SceneObjectExtensions {

/// Takes an object and its depth, which is 0 where the walk began.
using VisitorDelegate = std::function<void(QQuickItem*, int)>;

template <std::derived_from<Component> T>
T* AddOrGetComponent(QQuickItem* go) {
  RequireArgument(go, "go");
  T* existing = Find::On<T>(go);
  return existing ? existing : SceneObject::AddComponent<T>(go);
}

/// True for an object that survives scene loads.
bool IsDontDestroyOnLoad(const QQuickItem* go);

/// An object's layer is a number that groups it with others, 0 until it is set. It does not affect drawing.
int LayerOf(const QQuickItem* go);
void SetLayerRecursively(QQuickItem* go, int layer);

/// An active object with the tag. Failing that, the one at `hintPath` ("Root/Child") if it has the tag, active or not.
QQuickItem* FindSceneObjectByTag(const QString& tag, const QString& hintPath);

/// Parents first, inactive objects too.
void TraverseHierarchy(QQuickItem* go, const VisitorDelegate& visitor);

}  // namespace SceneObjectExtensions
