#include "accounts/settings/GameSettings.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "shell/sound/SoundEffects.h"

void GameSettings::InitSound() {
  const int musicLevel = Preferences::GetInt(kMUSIC_PREFS_KEY, 1);
  if (music) music->SetVolume(musicLevel);
  SetToggles(musicLevel != 0, !SoundEffects::IsMuted());
  Console::Log(Format("GameSettings: music level {0}, effects level {1}", musicLevel, SoundEffects::VolumeLevel()));
  Preferences::SetInt(kMUSIC_PREFS_KEY, musicLevel);
  Preferences::Save();
}

void GameSettings::OnEnable() {
  SetToggles(Preferences::GetInt(kMUSIC_PREFS_KEY, 1) != 0, !SoundEffects::IsMuted());
}

void GameSettings::OnMusicButtonPressed(bool tf) {
  if (!IsActiveAndEnabled()) return;
  Console::Log(Format("GameSettings: music switched {0}", tf ? "on" : "off"));
  Preferences::SetInt(kMUSIC_PREFS_KEY, tf ? 1 : 0);
  Preferences::Save();
  if (music) music->SetVolume(tf ? 1 : 0);
  SetToggles(tf, _effectsToggle);
  PlaySwitchSound();
}

void GameSettings::OnEffectsButtonPressed(bool tf) {
  if (!IsActiveAndEnabled()) return;
  Console::Log(Format("GameSettings: sound effects switched {0}", tf ? "on" : "off"));
  // The sound effects set their player's volume themselves, before the switch's own sound plays through it.
  SoundEffects::SetEnabled(tf);
  SetToggles(_musicToggle, tf);
  PlaySwitchSound();
}

void GameSettings::SetToggles(bool musicOn, bool effectsOn) {
  if (_musicToggle == musicOn && _effectsToggle == effectsOn) return;
  _musicToggle = musicOn;
  _effectsToggle = effectsOn;
  emit togglesChanged();
}

void GameSettings::PlaySwitchSound() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiSwitch);
}

#include "moc_GameSettings.cpp"
