// Plays sounds for a scene object: one clip that the next replaces, and any number of one-shots beside it.
#pragma once

#include <vector>

#include "engine/audio/Speaker.h"
#include "engine/scene/Component.h"

class AudioSource : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl clip MEMBER Clip)
  Q_PROPERTY(bool loop MEMBER Loop)
  Q_PROPERTY(double volume READ Volume WRITE SetVolume)

 public:
  AudioClip Clip;
  bool Loop = false;

  /// Starts `Clip`, cutting off what the last call started.
  Q_INVOKABLE void Play();
  Q_INVOKABLE void PlayOneShot(const QUrl& clip);
  /// Silences the clip and the one-shots.
  Q_INVOKABLE void Stop();
  bool IsPlaying() const;

  double Volume() const { return _volume; }
  void SetVolume(double volume);
  /// Scales every source.
  static void SetListenerVolume(double volume);

  /// For the engine.
  static void UseSpeaker(Speaker* speaker) { _speaker = speaker; }

 protected:
  void OnDisable() override { Stop(); }

 private:
  std::unique_ptr<Speaker::Voice> StartVoice(const AudioClip& clip, bool loop) const;

  static inline Speaker* _speaker = nullptr;
  static inline double _listenerVolume = 1;

  double _volume = 1;
  std::unique_ptr<Speaker::Voice> _voice;
  std::vector<std::unique_ptr<Speaker::Voice>> _oneShots;
};
