/*
 * Exposes two item lists to QML and, in OnEnable, sets the first active by kIsTriviaMode and the
 * second by its opposite. An item in both lists ends up as the second loop sets it.
 */
#include "shell/boot/TriviaManager.h"

#include "engine/core/WeakListProperty.h"
#include "engine/scene/SceneObject.h"

QQmlListProperty<QQuickItem> TriviaManager::EnableIfTriviaMode() {
  return WeakListProperty(this, _enableIfTriviaMode);
}

QQmlListProperty<QQuickItem> TriviaManager::DisableIfTriviaMode() {
  return WeakListProperty(this, _disableIfTriviaMode);
}

void TriviaManager::OnEnable() {
  for (QQuickItem* item : std::as_const(_enableIfTriviaMode)) SceneObject::SetActive(item, kIsTriviaMode);
  for (QQuickItem* item : std::as_const(_disableIfTriviaMode)) SceneObject::SetActive(item, !kIsTriviaMode);
}

#include "moc_TriviaManager.cpp"
