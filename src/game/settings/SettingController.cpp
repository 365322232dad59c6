/*
 * Keeps the settings panel in step with the stored choices, which it reads again each time it is
 * shown. The draw mode is held twice, in DrawMode and behind GameSceneManager; SettingMode writes
 * both, and InitMode carries the second into GameData::MODEDRAW.
 */
#include "game/settings/SettingController.h"

#include "game/arcade/HomeController.h"
#include "game/screen/GameSceneManager.h"
#include "game/screen/Panel.h"
#include "game/screen/PlayGameController.h"
#include "game/settings/AudioController.h"
#include "game/settings/CardPackController.h"
#include "game/settings/DrawMode.h"
#include "game/table/GameData.h"
#include "shell/sound/SoundEffects.h"

void SettingController::InitMode() {
  GameData::MODEDRAW =
      GameSceneManager::IsModeOneDraw() ? GameData::eModeDraw::OneCard : GameData::eModeDraw::ThreeCard;
}

void SettingController::ShowSetting(bool isPlayGame) {
  IsPlayGame = isPlayGame;
  CheckCardBack();
  UpdateAudiController();
  CheckUiMode();
  Panel::Show(Item());
}

void SettingController::HideSetting() const {
  Panel::Hide(Item());
}

void SettingController::SettingMode(bool isOneMode) {
  AudioController::Instance()->PlayButton();
  DrawMode::Save(isOneMode ? DrawMode::kDRAW_ONE : DrawMode::kDRAW_THREE);
  GameSceneManager::SettingMode(isOneMode);
  CheckUiMode();
}

void SettingController::OnSoundClick() {
  AudioController::Instance()->PlayButton();
  SoundEffects::ToggleMuted();
  UpdateAudiController();
}

void SettingController::OnCardPacksClick() {
  AudioController::Instance()->PlayButton();
  // Hide first: it makes the cards clickable, and ShowCardPack then blocks them again while the
  // picker is open.
  HideSetting();
  CardPackController::Instance()->ShowCardPack();
}

void SettingController::OnBackClick() {
  HideSetting();
  IsPlayGame ? PlayGameController::Instance()->ShowPlayGame() : HomeController::Instance()->ShowHome(false);
  AudioController::Instance()->PlayButton();
}

void SettingController::InitSettings() {
  // At start the mode in DrawMode wins: it is written over the game's own, so a choice made in the
  // dashboard takes effect here.
  SettingMode(DrawMode::Load() == DrawMode::kDRAW_ONE);
}

void SettingController::UpdateAudiController() {
  // SoundEffects holds the mute state, but the game's audio source has its own volume and has to
  // be told.
  AudioController::Instance()->Mute(SoundEffects::IsMuted());
  _isSoundOn = SoundEffects::IsNotMuted();
  emit lookChanged();
}

void SettingController::CheckCardBack() {
  // If the stored number names no back, the preview keeps the last valid one, or 0 at first.
  _cardBack = CardPackController::Instance()->StoredBack().value_or(_cardBack);
  emit lookChanged();
}

void SettingController::CheckUiMode() {
  _isOneDraw = GameSceneManager::IsModeOneDraw();
  emit lookChanged();
}

#include "moc_SettingController.cpp"
