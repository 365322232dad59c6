/*
 * Turns a timeline clip into a behaviour that raises its audio channel on starting to play.
 */
#include "framework/events/AudioClipChannelTrack.h"

namespace {

using AudioChannel = T1EventChannel<AudioClip>;

class AudioClipChannelBehaviour final : public PlayableBehaviour {
 public:
  AudioClipChannelBehaviour(AudioChannel* channel, AudioClip clip, bool play)
      : _channel(channel), _clip(std::move(clip)), _play(play) {}

  void OnBehaviourPlay() override {
    if (_channel && !_clip.isEmpty() && _play) _channel->Raise(_clip);
  }

 private:
  // Weak, so a channel destroyed in the meantime reads as null and the raise is skipped.
  QPointer<AudioChannel> _channel;
  AudioClip _clip;
  bool _play;
};

}  // namespace

std::unique_ptr<PlayableBehaviour> AudioClipChannelPlayableAsset::CreatePlayable() const {
  // A channel with another argument type casts to null, which leaves the behaviour silent.
  return std::make_unique<AudioClipChannelBehaviour>(dynamic_cast<AudioChannel*>(_audioChannel.data()), _clip, _play);
}

#include "moc_AudioClipChannelTrack.cpp"
