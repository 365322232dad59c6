/*
 * Keeps the draw mode and the card back in preferences, and brings the game scene to its first
 * state. `OnCreate` fills in missing settings and loads the arcade progress before it calls
 * `InitMode`. `OnStart` then hides the panels, triggers `OnButtonClassisClick` and reports the
 * game as loaded last.
 */
#include "game/screen/GameSceneManager.h"

#include "engine/storage/Preferences.h"
#include "game/arcade/HomeController.h"
#include "game/arcade/MapController.h"
#include "game/arcade/PopUpRateController.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/screen/GameRecords.h"
#include "game/screen/PlayGameController.h"
#include "game/settings/CardPackController.h"
#include "game/settings/DrawMode.h"
#include "game/settings/SettingController.h"

namespace {

constexpr auto GAME_MODE = "GAME_MODE";
constexpr auto CARD_BACK = "CARD_BACK";

void Store(const char* key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

}  // namespace

bool GameSceneManager::IsModeOneDraw() {
  return Preferences::GetInt(GAME_MODE, DrawMode::kDRAW_ONE) == DrawMode::kDRAW_ONE;
}

void GameSceneManager::SettingMode(bool isOneMode) {
  // An unchanged choice neither writes to storage nor sets the mode up again.
  if (isOneMode == IsModeOneDraw()) return;
  Store(GAME_MODE, isOneMode ? DrawMode::kDRAW_ONE : DrawMode::kDRAW_THREE);
  SettingController::InitMode();
}

int GameSceneManager::GetCardBack() {
  return Preferences::GetInt(CARD_BACK);
}

void GameSceneManager::SetCardBack(int cardBack) {
  if (cardBack != GetCardBack()) Store(CARD_BACK, cardBack);
}

void GameSceneManager::OnCreate() {
  SingleInstance::OnCreate();
  if (!Preferences::HasKey(GAME_MODE)) Preferences::SetInt(GAME_MODE, DrawMode::kDRAW_ONE);
  if (!Preferences::HasKey(CARD_BACK)) Preferences::SetInt(CARD_BACK, 0);
  Arcade = ArcadeProgress::Load();
  // With stored times of 10000 or less this changes none of them, but it writes all three places,
  // so their keys exist from then on, and it ends in a `Save` that comes after the two defaults
  // set above.
  GameRecords::SaveTopScore(GameRecords::kNoTime);
  SettingController::InitMode();
}

void GameSceneManager::OnStart() {
  SettingController::Instance()->HideSetting();
  CardPackController::Instance()->HideCardPack();
  PlayGameController::Instance()->HidePlayGame();
  MapController::Instance()->HideMap();
  PopUpRateController::Instance()->HidePopUpRate();
  HomeController::Instance()->OnButtonClassisClick();
  PlatformGameManager::Instance()->GameLoaded();
}

#include "moc_GameSceneManager.cpp"
