/*
 * Relays the moments of a game as static events and keeps the current state in a static field. The
 * newest manager is the one that Instance hands out, and callers reach the raising methods through
 * it. State and events are independent: SetGameStatus raises only OnGameStateChanged, and the game
 * methods leave the state alone.
 */
#include "game/lifecycle/PlatformGameManager.h"

#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/logging/ULog.h"
#include "shell/player/IPlayerStatus.h"

namespace {

QPointer<PlatformGameManager>& Current() {
  static QPointer<PlatformGameManager> manager;
  return manager;
}

}  // namespace

PlatformGameManager* PlatformGameManager::Instance() {
  return IsLive(Current()) ? Current() : nullptr;
}

void PlatformGameManager::OnCreate() {
  // The previous manager has to be fetched before Current() is overwritten, or this object would
  // destroy itself.
  SceneObject::Destroy(Instance());
  Current() = this;
  // Written directly, so the reset to None does not raise OnGameStateChanged.
  _gameStatus = PlatformGameState::None;
}

void PlatformGameManager::SetGameStatus(PlatformGameState state) {
  // Stored before the event, so a listener that reads GameStatus() sees the new state. Going from
  // Playing to Playing logs but raises nothing, while Playing to PrePlay raises without a log
  // line.
  const PlatformGameState old = std::exchange(_gameStatus, state);
  if (state != PlatformGameState::None && state != PlatformGameState::PrePlay) {
    ULog::Log(Format("PlatformGameManager: GameState => {0}", state));
  }
  if (state != old) OnGameStateChanged.Raise(state, old);
}

void PlatformGameManager::GameLoaded() {
  ULog::Log("PlatformGameManager: GameLoaded()");
  OnGameLoaded.Raise();
}

void PlatformGameManager::GameStart() {
  ULog::Log("PlatformGameManager: GameStart()");
  OnGameStart.Raise();
}

void PlatformGameManager::GamePlaying() {
  ULog::Log("PlatformGameManager: GamePlaying()");
  OnGamePlaying.Raise();
}

void PlatformGameManager::GamePause() {
  ULog::Log("PlatformGameManager: GamePause()");
  OnGamePause.Raise();
}

void PlatformGameManager::GameWin() {
  ULog::Log("PlatformGameManager: GameWin()");
  OnGameWin.Raise();
}

void PlatformGameManager::GameLose() {
  ULog::Log("PlatformGameManager: GameLose()");
  OnGameLose.Raise();
}

// GameHandler does not listen to this event, so a forfeit is not added to its count of games.
void PlatformGameManager::GameForfeit() {
  ULog::Log("PlatformGameManager: GameForfeit()");
  OnGameForfeit.Raise();
}

// GameHandler advances the level or the number of wins on this event and not on OnGameWin, so a
// won game needs both calls.
void PlatformGameManager::GameComplete() {
  ULog::Log("PlatformGameManager: GameComplete()");
  OnGameComplete.Raise();
}

void PlatformGameManager::GameReward() {
  ULog::Log("PlatformGameManager: GameReward()");
  OnGameReward.Raise();
}

void PlatformGameManager::GameLeave() {
  ULog::Log("PlatformGameManager: GameLeave()");
  OnGameLeave.Raise();
}

void PlatformGameManager::GameStopMusic() {
  ULog::Log("PlatformGameManager: GameStopMusic()");
  OnGameStopMusic.Raise();
}

void PlatformGameManager::GameContinue() {
  ULog::Log("PlatformGameManager: GameContinue()");
  ContinueAfterPopups();
}

void PlatformGameManager::BattleComplete() {
  throw NotImplementedError("call this only in battle mode (used to display banner ads)");
}

// Without a player status there is nothing to wait for, and the event is raised without a popup
// step.
Task<> PlatformGameManager::ContinueAfterPopups() {
  if (IPlayerStatus* player = IPlayerStatus::Locate()) co_await player->ShowWaitingPopups();
  OnGameContinue.Raise();
}

#include "moc_PlatformGameManager.cpp"
#include "moc_PlatformGameState.cpp"
