/*
 * Joins three parts into one battle result: the server's verdict with the opponent's data, the
 * level result read from the same answer, and the player's own numbers. `From` reads the level
 * part first, so an answer that it rejects never becomes a battle result.
 */
#include "engagement/battle/BattleResult.h"

#include "data/models/AnswerMap.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"

QString BattleResult::PlayerParameters::ToString() const {
  // Placeholders go by position, so the arguments must keep the order of the labels.
  return Format(
      "BaseScore: {0}, TotalScore: {1}, LevelCompletionBonus: {2}, CompletedLevel: {3}, TimeBonusScore: {4}, "
      "ShowTimeBonus: {5}, MoveBonusScore: {6}, ShowMoveBonus: {7}",
      BaseScore, TotalScore, LevelCompletionBonus, CompletedLevel, TimeBonusScore, ShowTimeBonus, MoveBonusScore,
      ShowMoveBonus);
}

std::shared_ptr<const BattleResult> BattleResult::From(const std::optional<Auth::UserSnapshot>& requestingUser,
                                                       const std::optional<CallableResult>& result,
                                                       const PlayerParameters& playerResult) {
  if (!result) throw ArgumentNullError("result");
  // The level's part checks that the answer has data.
  auto levelResult = LevelCompletedResult::From(requestingUser, result);
  const AnswerMap answer(result->Data);

  auto battle = std::shared_ptr<BattleResult>(new BattleResult());
  // Unlike in `BattleConfig`, a missing id turns into an empty string, so the two cases look alike
  // here.
  battle->_battleId = answer.Text("battleId").value_or(QString());
  battle->_opponentScore = answer.Lenient<int>("opponentScore");
  battle->_opponentName = answer.Text("opponentName").value_or(QString());
  battle->_didWin = answer.Lenient<bool>("didWin");
  // Stored as passed in; the score breakdown is not read from the answer.
  battle->_playerResult = playerResult;
  battle->_levelResult = std::move(levelResult);
  return battle;
}

QString BattleResult::ToString() const {
  return Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}", "OpponentName", _opponentName,
                "OpponentScore", _opponentScore, "BattleId", _battleId, "DidWin", _didWin, "PlayerResult",
                _playerResult.ToString(), "LevelResult", _levelResult->ToString());
}
