// Small components with which a screen's QML plays a sound. Without a player they stay silent.
#pragma once

#include "engine/audio/Speaker.h"
#include "engine/scene/Component.h"

/// Plays its clip on request.
class PlayAudio : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl clip MEMBER _clip)

 public:
  Q_INVOKABLE void PlaySound() const;

 private:
  AudioClip _clip;
};

/// Plays its clip each time it becomes active.
class PlayAudioOnEnable : public PlayAudio {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnEnable() override { PlaySound(); }
};

/// Plays the alert sound each time it becomes active.
class PopupSound : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnEnable() override;
};
