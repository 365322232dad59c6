// The account view's music and sound-effects switches.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

/// The music switch is stored here; the effects switch is the sound effects' own, the one that the game's settings
/// panel turns too, so both always show the same state.
class GameSettings : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// May be absent: then the switch only keeps its stored state.
  Q_PROPERTY(AudioSource* music MEMBER music)
  Q_PROPERTY(bool musicToggle READ IsMusicOn NOTIFY togglesChanged)
  Q_PROPERTY(bool effectsToggle READ AreEffectsOn NOTIFY togglesChanged)

 public:
  static constexpr auto kMUSIC_PREFS_KEY = "Music";

  QPointer<AudioSource> music;

  bool IsMusicOn() const { return _musicToggle; }
  bool AreEffectsOn() const { return _effectsToggle; }

  /// The switches' value-changed handlers, which act only while the component is enabled.
  Q_INVOKABLE void OnMusicButtonPressed(bool tf);
  Q_INVOKABLE void OnEffectsButtonPressed(bool tf);

  void InitSound();

 signals:
  void togglesChanged();

 protected:
  void OnCreate() override { InitSound(); }
  /// The stored states may have changed elsewhere meanwhile.
  void OnEnable() override;

 private:
  void SetToggles(bool musicOn, bool effectsOn);
  static void PlaySwitchSound();

  bool _musicToggle = true;
  bool _effectsToggle = true;
};
