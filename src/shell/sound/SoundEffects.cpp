/*
 * Keeps the sound switch as a preference and applies it as the volume of every player's audio
 * source. The static functions go through the current instance, while the instance methods play on
 * the source found in `OnCreate` and make no sound without one.
 */
#include "shell/sound/SoundEffects.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Find.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr double kLimitSeconds = 0.1;

}  // namespace

void SoundEffects::OnCreate() {
  SingleInstance::OnCreate();
  _audioSource = Find::On<AudioSource>(Item());
  // Writes the stored switch back unchanged, for the sake of its side effect: the source found
  // just above gets the right volume.
  SetMuted(IsMuted());
}

void SoundEffects::SetMuted(bool shouldMute) {
  // The preference says whether sound is on, so muting stores 0.
  Preferences::SetInt(SOUND_EFFECTS_PREFS_KEY, shouldMute ? 0 : 1);
  Preferences::Save();

  // Two scenes are open during a move, and the player that remains must not have missed the switch.
  for (SoundEffects* player : Find::AllOfType<SoundEffects>(Find::Inactive::Include)) {
    if (player->_audioSource) player->_audioSource->SetVolume(shouldMute ? 0 : 1);
  }
  if (!shouldMute && Instance()) AudioSource::SetListenerVolume(1);
}

bool SoundEffects::IsMuted() {
  // A missing preference reads as 1, sound on. Any stored value other than 1 counts as muted.
  return Preferences::GetInt(SOUND_EFFECTS_PREFS_KEY, 1) != 1;
}

void SoundEffects::PlayClip(const AudioClip& clip) {
  if (clip.isEmpty()) return Console::Error("cannot play a null AudioClip");
  if (!Instance()) return Console::Error("No SoundEffects instance is created; cannot play '" + ClipName(clip) + "'");
  Instance()->PlaySound(clip);
}

void SoundEffects::PlayIfPresent(AudioClip SoundEffects::* slot) {
  if (SoundEffects* player = Instance()) player->PlaySound(player->*slot);
}

void SoundEffects::PlaySound(const QUrl& clip) {
  Console::Log(Format("SoundEffects: Playing {0}", ClipName(clip)));
  if (_audioSource) _audioSource->PlayOneShot(clip);
}

void SoundEffects::PlaySingleSound(const QUrl& clip) {
  Console::Log(Format("SoundEffects: Playing single sound {0}", ClipName(clip)));
  if (!_audioSource) return;
  _audioSource->Stop();
  _audioSource->PlayOneShot(clip);
}

void SoundEffects::PlaySoundsRandom(const QList<QUrl>& clips) {
  if (!clips.isEmpty()) PlaySound(clips[Random::Range(0, static_cast<int>(clips.size()))]);
}

void SoundEffects::PlayLimitSound(const QUrl& clip) {
  if (_clipsPlaying.contains(clip)) return;
  _clipsPlaying << clip;
  PlaySound(clip);
  // The clip is blocked for a fixed time from its start, whatever its length, and calls in between
  // are dropped, not queued: of calls at 0, 0.05 and 0.12 seconds, the first and third play. One
  // removal is enough, because the check above keeps the list free of duplicates.
  Tweens::After(this, kLimitSeconds, [this, clip] { _clipsPlaying.removeOne(clip); });
}

#include "moc_SoundEffects.cpp"
