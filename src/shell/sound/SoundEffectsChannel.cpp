/*
 * Checks the switch before handing a clip on, so while muted no play is logged and no missing
 * player is reported.
 */
#include "shell/sound/SoundEffectsChannel.h"

#include "shell/sound/SoundEffects.h"

void SoundEffectsChannel::Raise(const AudioClip& clip) {
  if (SoundEffects::IsNotMuted()) SoundEffects::PlayClip(clip);
}

void SoundEffectsChannel::PlayLimitSound(const QUrl& clip) {
  SoundEffects* player = SoundEffects::Instance();
  if (player && SoundEffects::IsNotMuted()) player->PlayLimitSound(clip);
}

#include "moc_SoundEffectsChannel.cpp"
