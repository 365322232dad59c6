// Lets a timeline play sounds by raising a channel of audio clips.
#pragma once

#include "engine/audio/Speaker.h"
#include "engine/timeline/TimelineTrack.h"
#include "framework/channels/T1EventChannel.h"

/// Holds `AudioClipChannelPlayableAsset`s, and plays nothing itself.
class AudioClipChannelTrack : public TimelineTrack {
  Q_OBJECT
  QML_ELEMENT
};

/// Raises its channel whenever the timeline enters it.
class AudioClipChannelPlayableAsset : public TimelineClip {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(EventChannel* audioChannel MEMBER _audioChannel)
  Q_PROPERTY(QUrl clip MEMBER _clip)
  Q_PROPERTY(bool play MEMBER _play)

 public:
  std::unique_ptr<PlayableBehaviour> CreatePlayable() const override;

 private:
  QPointer<EventChannel> _audioChannel;
  AudioClip _clip;
  bool _play = true;
};
