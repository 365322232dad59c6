/*
 * Fills the dialog in two steps around the server's answer. `Show` writes the player's half and
 * opens the dialog, `SetBattleResult` later swaps the spinners for the opponent's score and the
 * winner, and `OnDisable` puts the waiting state back. `Show` does not reset the opponent's half
 * itself, so a further battle relies on `OnDisable` having run in between.
 */
#include "engagement/battle/PostBattleDialogController.h"

#include "engagement/battle/BattleUtil.h"
#include "engagement/battle/PreBattleDialogController.h"
#include "engine/scene/SceneObject.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"

namespace {

void SetText(QQuickItem* item, const QString& text) {
  if (item) item->setProperty("text", text);
}

}  // namespace

void PostBattleDialogController::OnDisable() {
  // Undoes what `SetBattleResult` switched. An item that is newly shown there has to be hidden
  // here too, or it would still be visible at the next `Show`.
  SceneObject::SetActive(_opponentSpinner, true);
  SceneObject::SetActive(_playButtonContainerSpinner, true);
  SceneObject::SetActive(_playerWins, false);
  SceneObject::SetActive(_opponentWins, false);
  SceneObject::SetActive(_playButtonContainer, false);
  SceneObject::SetActive(_opponentPanel, false);
  TaskExtensions::FireAndForget(ShowPlayerName());
  SetText(_opponentName, PreBattleDialogController::kSearchingText);
}

Task<> PostBattleDialogController::ShowPlayerName() {
  const QString name = co_await BattleUtil::GetPlayerDisplayNameAsync();
  SetText(_playerName, name);
}

void PostBattleDialogController::Show(std::shared_ptr<const BattleConfig> config,
                                      const BattleResult::PlayerParameters& playerParameters) {
  if (config) SetText(_opponentName, config->OpponentName());
  // The figures are written as they come and are not added up here: a `TotalScore` of 1200 shows
  // as "1200" whatever the bonuses are.
  SetText(_playerScore, QString::number(playerParameters.BaseScore));
  SetText(_playerTotalScore, QString::number(playerParameters.TotalScore));
  SceneObject::SetActive(_levelComplete, playerParameters.CompletedLevel);
  SceneObject::SetActive(_levelIncomplete, !playerParameters.CompletedLevel);
  SetText(_levelCompletionBonus, QString::number(playerParameters.LevelCompletionBonus));
  SetText(_timeBonus, QString::number(playerParameters.TimeBonusScore));
  SceneObject::SetActive(_timeBonusContainer, playerParameters.ShowTimeBonus);
  SetText(_moveBonus, QString::number(playerParameters.MoveBonusScore));
  SceneObject::SetActive(_moveBonusContainer, playerParameters.ShowMoveBonus);
  SceneObject::SetActive(_dialogRoot, true);
}

void PostBattleDialogController::SetBattleResult(std::shared_ptr<const BattleResult> result) {
  ULog::LogVerbose("setting battle results");
  // Checked before the first write, so a missing result leaves the dialog as it was.
  if (!result) throw ArgumentNullError("result");
  SetText(_opponentName, result->OpponentName());
  SetText(_opponentScore, QString::number(result->OpponentScore()));
  SceneObject::SetActive(_opponentPanel, true);
  SceneObject::SetActive(_opponentSpinner, false);
  SceneObject::SetActive(_playButtonContainerSpinner, false);
  SceneObject::SetActive(_playerWins, result->DidWin());
  SceneObject::SetActive(_opponentWins, !result->DidWin());
  SceneObject::SetActive(_playButtonContainer, true);
}

#include "moc_PostBattleDialogController.cpp"
