#include "framework/assets/AddressableHelper.h"

#include "framework/threading/ThreadDetect.h"

namespace AddressableHelper::detail {

void ThrowUnlessInstantiable(const AssetReference& assetReference) {
  ThreadDetect::ThrowIfNotMainThread();
  if (!assetReference.RuntimeKeyIsValid()) throw InvalidOperationError("assetReference.RuntimeKeyIsValid()");
}

QQuickItem* Instantiate(QQmlComponent* source, const Placement& placement) {
  QQuickItem* parent = placement.parent;
  if (placement.hasParent && !parent) return nullptr;
  return Resources::Instantiate(source, parent, [&](QQuickItem& item) {
    if (placement.instantiateInWorldSpace && parent) {
      // The template's own position counts on the stage, not in the parent.
      SceneObject::SetParent(&item, nullptr, SceneObject::Placement::KeepLocal);
      SceneObject::SetParent(&item, parent, SceneObject::Placement::KeepWorld);
    }
    if (placement.position) {
      item.setRotation(placement.rotation);
      SceneObject::SetWorldPosition(&item, *placement.position);
    }
  });
}

void ThrowMissingComponent(const QString& typeName, const QString& runtimeKey) {
  throw InvalidOperationError(Format("Could not find component {0} in {1}", typeName, runtimeKey));
}

}  // namespace AddressableHelper::detail
