/*
 * Reacts to the events of PlatformGameManager while enabled: wins and losses add to a stored count
 * of games, completion moves the player's progress, and a request to continue leads to popups and
 * the play gate or to the dashboard. Leaving for the dashboard reports the count and sets it back
 * to zero. The flag _returningToDashboard ties the two routes together, since a popup can start
 * the way back while CheckForPopups is still waiting.
 */
#include "game/lifecycle/GameHandler.h"

#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "framework/helpers/DisplayLevelManager.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/player/IPlayerStatus.h"
#include "shell/rating/RateHandler.h"
#include "shell/sound/SoundEffects.h"

using Constants::Prefs::kNumWins;
using Constants::Prefs::kPlaySession;

namespace {

// The count lives in the preferences, so it carries over an app restart until the player goes to
// the dashboard. With 0 games no event is sent, and a missing player is reported as signed out.
void ReportAndResetPlaySession() {
  const int games = Preferences::GetInt(kPlaySession);
  Console::Log(Format("GameHandler: Play session was {0} games.", games));
  if (games > 0) {
    const IPlayerStatus* player = IPlayerStatus::Locate();
    const bool isSignedIn = player && !player->IsLimitedAccount();
    ULog::LogEvent("leave_game", isSignedIn ? "play_session_signedin" : "play_session_signedout", games);
  }
  Preferences::SetInt(kPlaySession, 0);
  Preferences::Save();
}

}  // namespace

void GameHandler::OnEnable() {
  ListenWhileEnabled(PlatformGameManager::OnGameContinue, &GameHandler::KeepPlaying);
  ListenWhileEnabled(PlatformGameManager::OnGameComplete, &GameHandler::LevelComplete);
  ListenWhileEnabled(PlatformGameManager::OnGameWin, &GameHandler::GameWin);
  ListenWhileEnabled(PlatformGameManager::OnGameLose, &GameHandler::GamePlayed);
}

void GameHandler::OnStart() {
  Console::Log("GameHandler: GetPlatform()");
  const bool isIOS = Application::Build().isIos;
  Console::Log("GameHandler: SetupUI()");
  // Only the chosen variant is switched on and the other is never switched off, so both have to
  // start inactive in the scene.
  SceneObject::SetActive(isIOS ? ForfeitButtonFree : ForfeitButtonAd, true);
}

void GameHandler::KeepPlaying() {
  ULog::Log("GameHandler: KeepPlaying - OnLeaveGame()");
  // Raised before the choice below. BackToDashboard raises it again, so on that route listeners
  // can hear OnGameLeave twice and must bear it.
  PlatformGameManager::Instance()->GameLeave();
  if (CanPlayAgain()) {
    ULog::Log("GameHandler: User can keep playing!");
    PlatformGameManager::Instance()->GameStopMusic();
    CheckForPopups();
  } else {
    ULog::Log("GameHandler: User has maxed out... Can't keep playing.");
    ULog::LogEvent("max_loyalty_points", "generic_string_param", 1);
    BackToDashboard();
  }
  SoundEffects::PlayIfPresent(&SoundEffects::playButton);
}

void GameHandler::BackToDashboard() {
  if (_returningToDashboard) return ULog::LogWarning("GameHandler: BackToDashboard() - Already returning to dashboard");
  ULog::Log("GameHandler: BackToDashboard() - OnLeaveGame()");
  if (SceneChecker::IsLoading()) return;

  PlatformGameManager::Instance()->GameLeave();
  ReportAndResetPlaySession();
  Console::Log("Loading scene: " + LoadingScreen->TargetName());
  // Set before the load starts, so that a second press, or a CheckForPopups that resumes
  // meanwhile, finds the return already under way. Nothing here clears it again.
  _returningToDashboard = true;
  LoadingScreen->LoadSceneAsync();
}

void GameHandler::PrePlay() {
  Console::Log("GameHandler: PrePlay()");
  _playHandler->ShowAd();
}

// Reloads the scene directly, without OnGameLeave, popups or the play gate.
void GameHandler::RestartGame() {
  Scenes::Load("game");
}

bool GameHandler::CanPlayAgain() const {
  Console::Log("GameHandler: CanPlayAgain()");
  const IPlayerStatus* player = IPlayerStatus::Locate();
  // Without a player status there is no maximum to hit, so play goes on.
  return !player || !player->HasEarnedPeriodMax();
}

Task<> GameHandler::CheckForPopups() {
  if (IPlayerStatus* player = IPlayerStatus::Locate()) co_await player->ShowWaitingPopups();
  // A popup may have sent the player to the dashboard, and no ad should follow them there.
  if (!_returningToDashboard) PrePlay();
}

void GameHandler::GamePlayed() {
  Console::Log(Format("GameHandler: Play session is {0} games.", Preferences::CountOneMore(kPlaySession)));
}

// Counts the game before asking for a rating. The number of wins is not touched here, because
// LevelComplete does that.
void GameHandler::GameWin() {
  Console::Log("<color=cyan>GameHandler</color> GameWin!");
  GamePlayed();
  RateHandler::PossiblyPromptForRating(RateHandler::RateContext::GameWin);
}

// Moves the same values that EarlyRatingConditions compares with its minimum: the current level in
// a game with levels, otherwise the number of wins.
void GameHandler::LevelComplete() {
  ULog::Log("GameHandler: LevelComplete()");
  if (GameConfig::HasLevels()) {
    Console::Log("GameHandler: LevelComplete() => Has Levels");
    DisplayLevelManager::SetCurrentLevel(DisplayLevelManager::CurrentLevel() + 1);
  } else {
    Console::Log("GameHandler: LevelComplete() => Doesn't Have Levels");
    Preferences::CountOneMore(kNumWins);
  }
  Console::Log(Format("GameHandler: currentLevel = {0}", DisplayLevelManager::RealLevel()));
}

#include "moc_GameHandler.cpp"
