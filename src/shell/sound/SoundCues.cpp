/*
 * Hands clips to the current `SoundEffects` player, which is looked up at each play.
 */
#include "shell/sound/SoundCues.h"

#include "shell/sound/SoundEffects.h"

void PlayAudio::PlaySound() const {
  if (SoundEffects* player = SoundEffects::Instance()) player->PlaySound(_clip);
}

void PopupSound::OnEnable() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiAlert);
}

#include "moc_SoundCues.cpp"
