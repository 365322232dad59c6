// The game's own sounds, played on the audio source of its object.
#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/lifetime/SingleInstance.h"

class AudioController : public SingleInstance<AudioController> {
  Q_OBJECT
  QML_ELEMENT
  /// Card, refused drop, win, loss, button, automatic finish, hint.
  Q_PROPERTY(QList<QUrl> clips MEMBER Clip)

 public:
  void Mute(bool isMute) { m_Control->SetVolume(isMute ? 0 : 1); }

  /// Through the shared player, which starts it once however many cards ask together.
  void PlaySoundSortCard() const;
  void PlaySoundWrong() { PlayOnce(Slot::Wrong); }
  void PlayWinGame() { PlayOnce(Slot::Win); }
  void PlayLoseGame() { PlayOnce(Slot::Lose); }
  void PlayAutoWin() { PlayOnce(Slot::AutoWin); }
  void PlayShowHint() { PlayOnce(Slot::Hint); }
  /// Cuts off the previous button sound.
  void PlayButton();
  void Stop() { m_Control->Stop(); }

 protected:
  void OnCreate() override;

 private:
  enum class Slot { Card, Wrong, Win, Lose, Button, AutoWin, Hint };

  AudioClip ClipOf(Slot slot) const { return Clip.value(static_cast<int>(slot)); }
  void PlayOnce(Slot slot) { m_Control->PlayOneShot(ClipOf(slot)); }

  QPointer<AudioSource> m_Control;
  QList<AudioClip> Clip;
};
