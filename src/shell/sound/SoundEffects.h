// Plays the interface's sounds for the scene that holds it, and keeps the app's sound switch.
#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/lifetime/SingleInstance.h"

class SoundEffects : public SingleInstance<SoundEffects> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl playButton MEMBER playButton)
  Q_PROPERTY(QUrl cashOutButton MEMBER cashOutButton)
  Q_PROPERTY(QUrl moreGamesButton MEMBER moreGamesButton)
  Q_PROPERTY(QUrl surveyButton MEMBER surveyButton)
  Q_PROPERTY(QUrl onCashOut MEMBER onCashOut)
  Q_PROPERTY(QUrl onCashOutComplete MEMBER onCashOutComplete)
  Q_PROPERTY(QUrl uiButton1 MEMBER uiButton1)
  Q_PROPERTY(QUrl uiButton3 MEMBER uiButton3)
  Q_PROPERTY(QUrl uiButton4 MEMBER uiButton4)
  Q_PROPERTY(QUrl uiButton6 MEMBER uiButton6)
  Q_PROPERTY(QUrl uiButton7 MEMBER uiButton7)
  Q_PROPERTY(QUrl uiError MEMBER uiError)
  Q_PROPERTY(QUrl uiAlert MEMBER uiAlert)
  Q_PROPERTY(QUrl pageSwitch MEMBER pageSwitch)
  Q_PROPERTY(QUrl uiSwitch MEMBER uiSwitch)
  Q_PROPERTY(QUrl gameRewardPanelAppear MEMBER gameRewardPanelAppear)
  Q_PROPERTY(QUrl partyPowerPanelAppear MEMBER partyPowerPanelAppear)
  Q_PROPERTY(QUrl partyPowerExplosion MEMBER partyPowerExplosion)
  Q_PROPERTY(QUrl confettiExplosion MEMBER confettiExplosion)
  Q_PROPERTY(QUrl tick MEMBER tick)
  Q_PROPERTY(QUrl rewardTickMultiple MEMBER rewardTickMultiple)
  Q_PROPERTY(QUrl applyMultiplier MEMBER applyMultiplier)

 public:
  static constexpr auto SOUND_EFFECTS_PREFS_KEY = "Sound";

  AudioClip playButton;
  AudioClip cashOutButton;
  AudioClip moreGamesButton;
  AudioClip surveyButton;
  AudioClip onCashOut;
  AudioClip onCashOutComplete;
  AudioClip uiButton1;
  AudioClip uiButton3;
  AudioClip uiButton4;
  AudioClip uiButton6;
  AudioClip uiButton7;
  AudioClip uiError;
  AudioClip uiAlert;
  AudioClip pageSwitch;
  AudioClip uiSwitch;
  AudioClip gameRewardPanelAppear;
  AudioClip partyPowerPanelAppear;
  AudioClip partyPowerExplosion;
  AudioClip confettiExplosion;
  AudioClip tick;
  AudioClip rewardTickMultiple;
  AudioClip applyMultiplier;

  /// The switch is stored, and works with or without a player. Playing while muted is silent, not refused.
  static void Mute() { SetMuted(true); }
  static void Unmute() { SetMuted(false); }
  static void SetMuted(bool shouldMute);
  static void SetEnabled(bool isEnabled) { SetMuted(!isEnabled); }
  static void ToggleMuted() { SetMuted(!IsMuted()); }
  static bool IsMuted();
  static bool IsNotMuted() { return !IsMuted(); }
  static int VolumeLevel() { return IsMuted() ? 0 : 1; }

  /// Plays through the current player. A missing clip or player is logged as an error.
  static void PlayClip(const AudioClip& clip);
  /// Plays one of the current player's own clips, if there is a player: `PlayIfPresent(&SoundEffects::tick)`.
  static void PlayIfPresent(AudioClip SoundEffects::* slot);

  /// Over whatever is playing.
  Q_INVOKABLE void PlaySound(const QUrl& clip);
  /// Cuts off whatever is playing.
  Q_INVOKABLE void PlaySingleSound(const QUrl& clip);
  Q_INVOKABLE void PlaySoundsRandom(const QList<QUrl>& clips);
  /// Starts the same clip at most once in a tenth of a second of game time.
  Q_INVOKABLE void PlayLimitSound(const QUrl& clip);

 protected:
  void OnCreate() override;

 private:
  QPointer<AudioSource> _audioSource;
  QList<AudioClip> _clipsPlaying;
};
