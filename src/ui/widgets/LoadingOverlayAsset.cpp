/*
 * Instantiates the template, activates the result and wraps it in a handle that owns it.
 */
#include "ui/widgets/LoadingOverlayAsset.h"

#include "engine/core/Errors.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

LoadingOverlayAsset::LoadingOverlayDisposer& LoadingOverlayAsset::LoadingOverlayDisposer::operator=(
    LoadingOverlayDisposer&& other) noexcept {
  if (this != &other) {
    // The overlay already held goes first; overwriting the pointer would leave it with no handle
    // to destroy it.
    Dispose();
    _overlay = std::exchange(other._overlay, {});
  }
  return *this;
}

void LoadingOverlayAsset::LoadingOverlayDisposer::Dispose() {
  // Emptied before the destruction, so a later call, such as the destructor's, does nothing.
  if (_overlay) SceneObject::Destroy(std::exchange(_overlay, {}));
}

LoadingOverlayAsset::LoadingOverlayDisposer LoadingOverlayAsset::Create() const {
  if (!loadingTemplate) throw InvalidOperationError("LoadingOverlayAsset has no loading template");
  QQuickItem* overlay = Resources::Instantiate(loadingTemplate);
  SceneObject::SetActive(overlay, true);
  return LoadingOverlayDisposer(overlay);
}

#include "moc_LoadingOverlayAsset.cpp"
