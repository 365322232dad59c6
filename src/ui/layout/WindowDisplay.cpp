/*
 * Flips the window's own active flag and plays the sound only when that flip brought it into view.
 */
#include "ui/layout/WindowDisplay.h"

#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "shell/sound/SoundEffectsChannel.h"

void WindowDisplay::ToggleWindow() {
  if (!window) return Console::Error("WindowDisplay: window is not set", this);
  const bool wasShown = SceneObject::IsActiveInHierarchy(window);
  Console::Log(QStringLiteral("OnToggleWindowPressed(%1) set to %2")
                   .arg(window->objectName(), !wasShown ? QStringLiteral("True") : QStringLiteral("False")),
               this);
  SceneObject::SetActive(window, !SceneObject::IsActiveSelf(window));
  // Under an inactive parent the window's own flag may go on while it stays hidden, so opened is
  // false and no sound plays.
  const bool opened = !wasShown && SceneObject::IsActiveInHierarchy(window);
  if (opened && !openSound.isEmpty() && soundEffectsChannel) soundEffectsChannel->PlaySound(openSound);
}

#include "moc_WindowDisplay.cpp"
