// Releases what an asynchronous instantiation made.
#pragma once

#include "engine/scene/SceneObject.h"

namespace AsyncOperationExtensions {

using Instantiation = Task<QPointer<QQuickItem>>;

/// Destroys the instance, as soon as it exists. An empty handle is ignored.
inline void ReleaseInstantiatedAsset(const std::optional<Instantiation>& handle) {
  if (!handle) return;
  handle->OnFinished(Owner::App(), [](const Instantiation& finished) {
    if (finished.Succeeded()) SceneObject::Destroy(finished.Result());
  });
}

}  // namespace AsyncOperationExtensions
