/*
 * Detaches the exceptions before the base hook makes the object persistent.
 */
#include "framework/lifetime/GameSdk.h"

void GameSdk::OnCreate() {
  for (QQuickItem* item : std::exchange(_exceptions, {})) {
    if (item) SceneObject::SetParent(item, nullptr);
  }
  Singleton::OnCreate();
}

#include "moc_GameSdk.cpp"
