// Releases what an asynchronous instantiation made.
#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/assets/InstantiationHandle.h"

namespace AsyncOperationExtensions {

using Instantiation = Task<QPointer<QQuickItem>>;

/// Destroys the instance, as soon as it exists. An empty handle is ignored.
inline void ReleaseInstantiatedAsset(const std::optional<Instantiation>& handle) {
  if (!handle) return;
  handle->OnFinished(Owner::App(), [](const Instantiation& finished) {
    if (finished.Succeeded()) SceneObject::Destroy(finished.Result());
  });
}

/// Destroys the instance that the handle made, now or as soon as it exists; an invalid handle is ignored.
template <class T>
void ReleaseInstantiatedAsset(InstantiationHandle<T>& handle) {
  handle.Release();
}

}  // namespace AsyncOperationExtensions
