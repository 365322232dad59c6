// An asset through which screens and animations play clips without holding the player.
#pragma once

#include "engine/audio/Speaker.h"
#include "framework/channels/T1EventChannel.h"

/// Silent while muted. Raising it plays the clip instead of calling listeners.
class SoundEffectsChannel : public T1EventChannel<AudioClip> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Raise(const AudioClip& clip) override;
  Q_INVOKABLE void PlaySound(const QUrl& clip) { Raise(clip); }
  Q_INVOKABLE void PlayLimitSound(const QUrl& clip);
};
