/*
 * Plays the card and button sounds, and at creation finds the audio source and applies the shared
 * mute state to it.
 */
#include "game/settings/AudioController.h"

#include "shell/sound/SoundEffects.h"

void AudioController::PlaySoundSortCard() const {
  if (auto* player = SoundEffects::Instance()) player->PlayLimitSound(ClipOf(Slot::Card));
}

void AudioController::PlayButton() {
  m_Control->Clip = ClipOf(Slot::Button);
  m_Control->Play();
}

void AudioController::OnCreate() {
  SingleInstance::OnCreate();
  m_Control = Find::On<AudioSource>(Item());
  // Only after m_Control is found, because Mute sets the volume on it.
  Mute(SoundEffects::IsMuted());
}

#include "moc_AudioController.cpp"
