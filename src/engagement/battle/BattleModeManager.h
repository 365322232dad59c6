// Runs one battle: asks the server for an opponent and a level, lets the game controller play it, sends the player's
// score and shows who won. Any failure on the way ends in an alert that takes the player back to the dashboard.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engagement/battle/BattleConfig.h"
#include "engagement/battle/BattleResult.h"
#include "engagement/battle/GameController.h"
#include "engagement/battle/PostBattleDialogController.h"
#include "engagement/battle/PreBattleDialogController.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// The game controller calls `EndBattle` when the level ends.
class BattleModeManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(GameController* gameController MEMBER _gameController)
  Q_PROPERTY(PreBattleDialogController* preBattleDialogController MEMBER _preBattleDialogController)
  Q_PROPERTY(PostBattleDialogController* postBattleDialogController MEMBER _postBattleDialogController)

 public:
  static constexpr auto kSTART_BATTLE_FUNCTION = "startBattle";
  static constexpr auto kEND_BATTLE_FUNCTION = "endBattle";

  using BattleCompletedDelegate = Event<std::shared_ptr<const BattleResult>>;
  /// Raised with each result that the server sent.
  static inline BattleCompletedDelegate BattleResultReceived;

  void BeginBattle();
  /// A second call for one battle is refused with an error line.
  void EndBattle();

 protected:
  void OnStart() override;

 private:
  Routine StartWhenBackendIsReady();
  void ConfigureBattle();
  Task<> ConfigureBattleAsync();
  Task<std::shared_ptr<const BattleConfig>> CreateNewBattle();
  Task<> EndBattleAsync();
  void HandleExceptionAndLeave(const std::exception_ptr& error, const QString& source);
  Routine ReturnToDashboard();
  QString BattleConfigText() const;

  QPointer<GameController> _gameController;
  QPointer<PreBattleDialogController> _preBattleDialogController;
  QPointer<PostBattleDialogController> _postBattleDialogController;
  std::shared_ptr<const BattleConfig> _battleConfig;
  bool _finishedBattle = false;
};
