/*
 * Passes the clips' calls on to the view and the input item, skipping whichever is unset or
 * destroyed.
 */
#include "shell/boot/AnimationUnload.h"

void AnimationUnload::UnloadLoadingScreen() {
  if (Loading) Loading->Hide();
}

void AnimationUnload::SetRaycastBlocking(int blockRaycasts) {
  if (_canvasGroup) _canvasGroup->setEnabled(blockRaycasts != 0);
}

#include "moc_AnimationUnload.cpp"
