// How a battle ended: the opponent's score, who won, the player's own score as it was sent, and what the game earned.
#pragma once

#include "data/models/LevelCompletedResult.h"

/// Immutable.
class BattleResult {
 public:
  /// The player's score as the game controller worked it out.
  struct PlayerParameters {
    int BaseScore = 0;
    int TotalScore = 0;
    int LevelCompletionBonus = 0;
    bool CompletedLevel = false;
    int TimeBonusScore = 0;
    bool ShowTimeBonus = false;
    int MoveBonusScore = 0;
    bool ShowMoveBonus = false;

    QString ToString() const;
  };

  /// The answer of "endBattle" for the user who sent it. Throws as `LevelCompletedResult::From` does, and
  /// `InvalidCastError` for data that is no map.
  static std::shared_ptr<const BattleResult> From(const std::optional<Auth::UserSnapshot>& requestingUser,
                                                  const std::optional<CallableResult>& result,
                                                  const PlayerParameters& playerResult);

  const QString& BattleId() const { return _battleId; }
  int OpponentScore() const { return _opponentScore; }
  const QString& OpponentName() const { return _opponentName; }
  bool DidWin() const { return _didWin; }
  const PlayerParameters& PlayerResult() const { return _playerResult; }
  const std::shared_ptr<LevelCompletedResult>& LevelResult() const { return _levelResult; }

  /// For log lines.
  QString ToString() const;

 private:
  BattleResult() = default;

  QString _battleId;
  int _opponentScore = 0;
  QString _opponentName;
  bool _didWin = false;
  PlayerParameters _playerResult;
  std::shared_ptr<LevelCompletedResult> _levelResult;
};
