/*
 * Opens the dialog in a waiting state and unlocks play once a battle is known. `Show` locks the
 * button, `SetupUIForBattle` unlocks it, and a press closes the dialog and starts the battle.
 * `SetupUIForBattle` has to come after `Show`, which would otherwise lock the button again.
 */
#include "engagement/battle/PreBattleDialogController.h"

#include "engagement/battle/BattleModeManager.h"
#include "engagement/battle/BattleUtil.h"
#include "engine/scene/SceneObject.h"
#include "framework/tasks/TaskExtensions.h"

void PreBattleDialogController::Show() {
  TaskExtensions::FireAndForget(ShowPlayerName());
  if (_opponentName) _opponentName->setProperty("text", kSearchingText);
  if (_playButton) _playButton->SetInteractable(false);
  SceneObject::SetActive(_dialogRoot, true);
}

Task<> PreBattleDialogController::ShowPlayerName() {
  const QString name = co_await BattleUtil::GetPlayerDisplayNameAsync();
  if (_playerName) _playerName->setProperty("text", name);
}

void PreBattleDialogController::SetupUIForBattle(std::shared_ptr<const BattleConfig> battleConfig) {
  if (!battleConfig) throw ArgumentNullError("battleConfig");
  if (_opponentName) _opponentName->setProperty("text", battleConfig->OpponentName());
  if (_playButton) _playButton->SetInteractable(true);
}

void PreBattleDialogController::OnPlayButtonPressed() {
  // Closed first, so that the dialog is already hidden when `BeginBattle` runs.
  Hide();
  if (_battleManager) _battleManager->BeginBattle();
}

void PreBattleDialogController::Hide() {
  SceneObject::SetActive(_dialogRoot, false);
}

#include "moc_PreBattleDialogController.cpp"
