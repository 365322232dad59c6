// The computer's default audio output. Without one it stays silent.
#pragma once

#include <QMultiHash>
#include <QObject>

#include <optional>

#include "engine/audio/Speaker.h"

class QSoundEffect;

class SystemSpeaker final : public QObject, public Speaker {
 public:
  std::unique_ptr<Voice> Play(const AudioClip& clip, double volume, bool loop) override;

 private:
  class EffectVoice;

  QSoundEffect* TakeEffect(const AudioClip& clip);

  std::optional<bool> _hasDevice;
  /// Effects that have finished are kept, so that a clip is decoded only once.
  QMultiHash<AudioClip, QSoundEffect*> _idle;
};
