// The game that a battle is played in, as battle mode sees it: it loads the battle's level, starts it, scores it and
// goes back to the dashboard. This game has no such controller; a game that offers battles derives one.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engagement/battle/BattleResult.h"
#include "engine/scene/Component.h"

class BattleModeManager;

class GameController : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(BattleModeManager* battleManager MEMBER battleManager)

 public:
  /// How the controller turns time, moves and a finished level into a score.
  struct ScoreSettings {
    int timeBonusMultiplier = 0;
    int moveBonusMultiplier = 0;
    int levelCompletionBonus = 0;
  };

  /// The controller tells it when the level has ended.
  QPointer<BattleModeManager> battleManager;
  ScoreSettings scoreSettings;

  virtual void Initialize() = 0;
  virtual void LoadLevel(int battleLevel) = 0;
  virtual void StartGame() = 0;
  virtual void ToDashboard() = 0;
  virtual BattleResult::PlayerParameters GetPlayerResult() = 0;
};
