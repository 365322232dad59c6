/*
 * Holds each sound as a `Voice`, whose destruction silences it, so stopping means dropping voices.
 * Each starts through `StartVoice` at the source's volume times the listener's.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Find.h"

void AudioSource::Play() {
  // Dropped before the new voice starts, so the two never overlap. The old clip is cut off even if
  // no new one can start.
  _voice.reset();
  _voice = StartVoice(Clip, Loop);
}

void AudioSource::PlayOneShot(const QUrl& clip) {
  // Finished one-shots stay in the list until the next call clears them out. Null voices are never
  // added, so the loops over the list need no check.
  std::erase_if(_oneShots, [](const auto& voice) { return !voice->IsPlaying(); });
  if (auto voice = StartVoice(clip, false)) _oneShots.push_back(std::move(voice));
}

void AudioSource::Stop() {
  _voice.reset();
  _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  return (_voice && _voice->IsPlaying()) || std::ranges::any_of(_oneShots, &Speaker::Voice::IsPlaying);
}

void AudioSource::SetVolume(double volume) {
  _volume = std::clamp(volume, 0.0, 1.0);
  // A source at 0.5 under a listener at 0.4 sounds at 0.2.
  if (_voice) _voice->SetVolume(_volume * _listenerVolume);
  for (const auto& voice : _oneShots) voice->SetVolume(_volume * _listenerVolume);
}

void AudioSource::SetListenerVolume(double volume) {
  _listenerVolume = std::clamp(volume, 0.0, 1.0);
  // Handing each source its own volume again makes its running voices take up the new listener
  // volume.
  for (auto* source : Find::AllOfType<AudioSource>()) source->SetVolume(source->_volume);
}

std::unique_ptr<Speaker::Voice> AudioSource::StartVoice(const AudioClip& clip, bool loop) const {
  if (!_speaker || clip.isEmpty() || !IsEnabled() || !SceneObject::IsActiveInHierarchy(Item())) return nullptr;
  return _speaker->Play(clip, _volume * _listenerVolume, loop);
}

#include "moc_AudioSource.cpp"
