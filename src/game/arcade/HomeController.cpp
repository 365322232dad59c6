/*
 * Moves from the home panel into classic play: the click sets the mode, swaps the panels and then
 * begins a game.
 */
#include "game/arcade/HomeController.h"

#include "engine/core/Console.h"
#include "game/screen/GameSceneManager.h"
#include "game/screen/Panel.h"
#include "game/screen/PlayGameController.h"
#include "game/settings/AudioController.h"

void HomeController::OnButtonClassisClick() {
  Console::Log("HomeController: OnButtonClassisClick()");
  AudioController::Instance()->PlayButton();
  GameSceneManager::Instance()->m_GameMode = GameSceneManager::GameMode::Classis;
  HideHome();
  PlayGameController& play = *PlayGameController::Instance();
  play.ShowPlayGame();
  // The flag is what ShowHome was last told; before any such call it is false and StartGame runs.
  isPlayGame ? play.NewGame() : play.StartGame();
}

void HomeController::ShowHome(bool isPlay) {
  isPlayGame = isPlay;
  Panel::Show(Item());
}

void HomeController::HideHome() const {
  Panel::Hide(Item());
}

#include "moc_HomeController.cpp"
