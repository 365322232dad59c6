// Where the card game and the reward platform meet: the state of the game, and the events that each side raises.
#pragma once

#include "engine/scene/Component.h"
#include "game/lifecycle/PlatformGameState.h"

/// One lives in each game scene. The events are static, so a listener outside the scene subscribes only once.
class PlatformGameManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using PlatformGameEvents = Event<>;

  static inline PlatformGameEvents OnGameLoaded;
  static inline PlatformGameEvents OnGameStart;
  static inline PlatformGameEvents OnGamePlaying;
  static inline PlatformGameEvents OnGamePause;
  static inline PlatformGameEvents OnGameWin;
  static inline PlatformGameEvents OnGameLose;
  static inline PlatformGameEvents OnGameForfeit;
  static inline PlatformGameEvents OnGameComplete;
  static inline PlatformGameEvents OnGameReward;
  static inline PlatformGameEvents OnGameContinue;
  static inline PlatformGameEvents OnGameLeave;
  static inline PlatformGameEvents OnGameStopMusic;
  /// The new state, then the old one. Raised only for a real change.
  static inline Event<PlatformGameState, PlatformGameState> OnGameStateChanged;

  /// Null once its scene is gone.
  static PlatformGameManager* Instance();

  /// Each new manager starts in `None`. The last state can still be read after its scene is gone.
  static PlatformGameState GameStatus() { return _gameStatus; }
  static void SetGameStatus(PlatformGameState state);

  /// Each raises its event, and neither tests nor changes the state.
  void GameLoaded();
  void GameStart();
  void GamePlaying();
  void GamePause();
  void GameWin();
  void GameLose();
  void GameForfeit();
  void GameComplete();
  void GameReward();
  void GameLeave();
  void GameStopMusic();
  /// Raises its event once the player's popup messages have been closed.
  void GameContinue();
  /// Always fails: this game has no battle mode.
  void BattleComplete();

 protected:
  void OnCreate() override;

 private:
  Task<> ContinueAfterPopups();

  static inline PlatformGameState _gameStatus = PlatformGameState::None;
};
