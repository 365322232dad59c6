// Instantiates a template by reference, asynchronously, and hands back the component it carries.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <optional>

#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "framework/assets/AssetReference.h"
#include "framework/assets/InstantiationHandle.h"

namespace AddressableHelper {

/// Where an instance goes, in the parent's or the stage's terms.
struct Placement {
  QPointer<QQuickItem> parent;
  /// Whether a parent was asked for: one that goes meanwhile takes no instance.
  bool hasParent = false;
  bool instantiateInWorldSpace = false;
  /// In the stage's pixels, and degrees relative to the parent.
  std::optional<QPointF> position;
  double rotation = 0;
  QQmlIncubator::IncubationMode making = QQmlIncubator::Asynchronous;
};

namespace detail {

void ThrowUnlessInstantiable(const AssetReference& assetReference);
/// Made over the frames it takes; cancelled when the parent that was asked for goes meanwhile.
Task<QQuickItem*> Instantiate(QQmlComponent* source, Placement placement);
[[noreturn]] void ThrowMissingComponent(const QString& typeName, const QString& runtimeKey);

template <class T>
Task<> Run(std::shared_ptr<typename InstantiationHandle<T>::State> state, QString runtimeKey, Placement placement) {
  try {
    QQmlComponent* source = co_await Resources::LoadTemplateAsync(runtimeKey);
    if (state->released) co_return;
    if (!source) throw InvalidOperationError("no template under the key " + runtimeKey);
    QQuickItem* item = co_await Instantiate(source, std::move(placement));
    if (state->released) {
      SceneObject::Destroy(item);
      co_return;
    }
    state->instance = item;
    T* component = Find::On<T>(item);
    if (!component) {
      // A failed instance is nobody's: it goes at once.
      SceneObject::Destroy(item);
      ThrowMissingComponent(ShortTypeName<T>(), runtimeKey);
    }
    state->done.SetResult(QPointer<T>(component));
  } catch (...) {
    state->done.SetError(std::current_exception());
  }
}

}  // namespace detail

/// Returns at once; the handle completes when the instance exists and its T has been found on its root. Main thread
/// only; an empty reference throws. Releasing the handle destroys the instance.
template <std::derived_from<Component> T>
InstantiationHandle<T> InstantiateAsyncT(const AssetReference& assetReference, QQuickItem* parent,
                                         bool instantiateInWorldSpace) {
  detail::ThrowUnlessInstantiable(assetReference);
  auto state = std::make_shared<typename InstantiationHandle<T>::State>();
  detail::Run<T>(
      state, assetReference.RuntimeKey(),
      {.parent = parent, .hasParent = parent != nullptr, .instantiateInWorldSpace = instantiateInWorldSpace});
  return InstantiationHandle<T>(state);
}

/// At `position` on the stage, turned by `rotation` degrees, under `parent`. `Synchronous` makes the instance within
/// the call when the template was loaded before.
template <std::derived_from<Component> T>
InstantiationHandle<T> InstantiateAsyncT(const AssetReference& assetReference, QPointF position, double rotation,
                                         QQuickItem* parent,
                                         QQmlIncubator::IncubationMode making = QQmlIncubator::Asynchronous) {
  detail::ThrowUnlessInstantiable(assetReference);
  auto state = std::make_shared<typename InstantiationHandle<T>::State>();
  detail::Run<T>(
      state, assetReference.RuntimeKey(),
      {.parent = parent, .hasParent = parent != nullptr, .position = position, .rotation = rotation, .making = making});
  return InstantiationHandle<T>(state);
}

}  // namespace AddressableHelper
