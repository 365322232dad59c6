/*
 * Makes the overlays from the component templates of one shared asset and hands them back switched
 * on.
 */
#include "ui/widgets/BlockingOverlay.h"

#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "ui/widgets/BlurredBlockingOverlay.h"

QQuickItem* BlockingOverlay::CreateBlockingOverlay(bool dontDestroyOnLoad) {
  return Create(&BlockingOverlay::loadingOverlay, dontDestroyOnLoad);
}

BlurredBlockingOverlay* BlockingOverlay::CreateBlurOverlay(bool dontDestroyOnLoad) {
  QQuickItem* overlay = Create(&BlockingOverlay::blurOverlay, dontDestroyOnLoad);
  auto* blurred = Find::On<BlurredBlockingOverlay>(overlay);
  if (!blurred) {
    // The caller never gets this overlay, so it is destroyed before the throw; otherwise it would
    // stay on the screen with nobody to remove it.
    SceneObject::Destroy(overlay);
    throw InvalidOperationError("the blur overlay's template carries no BlurredBlockingOverlay");
  }
  return blurred;
}

// The pointer to member lets both kinds share these steps, and it is read only once the asset is
// known to exist.
QQuickItem* BlockingOverlay::Create(QQmlComponent* BlockingOverlay::* templateField, bool dontDestroyOnLoad) {
  const BlockingOverlay* asset = Retrieve();
  if (!asset) throw InvalidOperationError(QString("the asset '") + kResourceLocation + "' is missing");
  QQuickItem* overlay = Resources::Instantiate(asset->*templateField);
  SceneObject::SetActive(overlay, true);
  if (dontDestroyOnLoad) Scenes::MakePersistent(overlay);
  return overlay;
}

#include "moc_BlockingOverlay.cpp"
