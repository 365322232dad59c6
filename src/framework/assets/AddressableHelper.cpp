/*
 * Holds the steps of an instantiation that do not depend on the component type. The first check
 * throws straight to the caller, whereas errors from the later steps reach the handle through the
 * header's Run.
 */
#include "framework/assets/AddressableHelper.h"

#include "framework/threading/ThreadDetect.h"

namespace AddressableHelper::detail {

void ThrowUnlessInstantiable(const AssetReference& assetReference) {
  ThreadDetect::ThrowIfNotMainThread();
  if (!assetReference.RuntimeKeyIsValid()) throw InvalidOperationError("assetReference.RuntimeKeyIsValid()");
}

Task<QQuickItem*> Instantiate(QQmlComponent* source, Placement placement) {
  // A null parent alone could also mean that none was asked for; hasParent tells the two apart.
  if (placement.hasParent && !placement.parent) throw CancelledError("the parent went before the instance came");
  const QQmlIncubator::IncubationMode making = placement.making;
  co_return co_await Resources::InstantiateAsync(
      source, placement.parent,
      [placement](QQuickItem& item) {
        QQuickItem* parent = placement.parent;
        if (placement.instantiateInWorldSpace && parent) {
          // The template's own position counts on the stage, not in the parent.
          SceneObject::SetParent(&item, nullptr, SceneObject::Placement::KeepLocal);
          // A template at (10, 20) under an unrotated, unscaled parent at (100, 0) stays at (10,
          // 20) on the stage, so its local position becomes (-90, 20).
          SceneObject::SetParent(&item, parent, SceneObject::Placement::KeepWorld);
        }
        if (placement.position) {
          // The rotation counts only together with a position; without one the template keeps its
          // own.
          item.setRotation(placement.rotation);
          SceneObject::SetWorldPosition(&item, *placement.position);
        }
      },
      making);
}

void ThrowMissingComponent(const QString& typeName, const QString& runtimeKey) {
  throw InvalidOperationError(Format("Could not find component {0} in {1}", typeName, runtimeKey));
}

}  // namespace AddressableHelper::detail
