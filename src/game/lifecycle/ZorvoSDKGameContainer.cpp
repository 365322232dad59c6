/*
 * Remembers the first live container and hands it out through Instance, while a later one destroys
 * its own object.
 */
#include "game/lifecycle/ZorvoSDKGameContainer.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/logging/ULog.h"

namespace {

QPointer<ZorvoSDKGameContainer>& First() {
  static QPointer<ZorvoSDKGameContainer> container;
  return container;
}

}  // namespace

ZorvoSDKGameContainer* ZorvoSDKGameContainer::Instance() {
  // Once the remembered container is gone this gives null, so the next one created takes its
  // place.
  return IsLive(First()) ? First() : nullptr;
}

void ZorvoSDKGameContainer::OnCreate() {
  ULog::LogError("ZorvoSDKGameContainer in use - investigate? maybe replace with GameSdk");
  if (Instance()) {
    SceneObject::Destroy(Item());
  } else {
    First() = this;
  }
  Scenes::MakePersistent(Item());
}

#include "moc_ZorvoSDKGameContainer.cpp"
