/*
 * Asks before a game in progress is given up, and decides whether undo is offered. The new-game
 * question blocks the table, the buttons and the clock; cancelling gives them back, while
 * confirming hands the request to gameHandler. Undo starts hidden, and a coroutine shows it once
 * the remote settings have arrived and allow it.
 */
#include "game/screen/SolitaireGameHandler.h"

#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "framework/lifetime/RootSingleton.h"
#include "game/screen/PlayGameController.h"
#include "game/table/Config.h"
#include "game/table/HintDisplay.h"
#include "game/table/Table.h"
#include "shell/alerts/Alert.h"

std::optional<bool> SolitaireGameHandler::GameCheatsEnabled() {
  const auto* setting = RootSingleton::LocateService<ICheatSetting>();
  // A missing service and settings that have not arrived both give nullopt, so a caller can tell
  // "not known yet" from "no".
  if (!setting || !setting->IsServerRemoteConfigInitialized()) return std::nullopt;
  return setting->GameCheatsEnabled();
}

void SolitaireGameHandler::OnBackButtonPressed() {
  Alert(
      "Leave Game?",
      "If you leave your current game, game progress will be lost. Are you sure you want to go back to the dashboard?")
      .SetPositiveButton("Leave Game", this, [this] { gameHandler->BackToDashboard(); })
      .SetNegativeButton("Cancel")
      .Show();
}

void SolitaireGameHandler::OnNewGameButtonPressed() {
  if (!Config::CanClickCards) return Console::Log("blocking new game button because user can't click cards right now");
  if (HintDisplay::Instance()->IsShowingHint()) {
    return Console::Log("blocking new game button because the table is showing a hint");
  }
  Table::Instance()->BlockClick();
  SceneObject::SetActive(NewGame_ConfirmationPopup, true);
  PlayGameController::Instance()->ActiveUI(false);
}

void SolitaireGameHandler::OnConfirmNewGameButtonPressed() {
  gameHandler->KeepPlaying();
  SceneObject::SetActive(NewGame_ConfirmationPopup, false);
}

void SolitaireGameHandler::OnCancelNewGameButtonPressed() {
  SceneObject::SetActive(NewGame_ConfirmationPopup, false);
  PlayGameController::Instance()->ActiveUI(true);
  // ActiveUI(false) stopped the clock when the question opened, and ActiveUI(true) does not start
  // it again.
  PlayGameController::Instance()->ResumeTimeCount();
  Table::Instance()->EnableClick();
}

void SolitaireGameHandler::OnStart() {
  StartRoutine(OfferUndoIfAllowed());
}

Routine SolitaireGameHandler::OfferUndoIfAllowed() {
  SceneObject::SetActive(undoButton, false);
  co_await Wait::Until([] { return GameCheatsEnabled().has_value(); });
  // Comparing the optional itself with true means that nullopt ends the routine just as false
  // does.
  if (GameCheatsEnabled() != true) co_return;
  Console::Warning("Game cheats are enabled");
  SceneObject::SetActive(undoButton, true);
}

#include "moc_SolitaireGameHandler.cpp"
