/*
 * Counts reported games in a stored total and fires the milestone once that total reaches
 * triggerThreshold, keeping early reports apart until the total is loaded.
 */
#include "ads/attribution/LevelCompletedTracker.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"

void LevelCompletedTracker::OnEnable() {
  UserDataManager::OnLevelComplete.Subscribe(_watching, [this](const auto&) { OnLevelComplete(); });
}

void LevelCompletedTracker::OnEventHandlerInitialized() {
  if (!HaveTokenForCurrentGame()) {
    Log().LogVerbose("no token for this event and game");
    return SetEnabled(false);
  }
  LoadState(_state, "OnEventHandlerInitialized");
  _isLoaded = true;
  if (_state.triggered) return SetEnabled(false);
  // Early games go on top of the loaded total: 3 stored and 2 early make 5, which fires at a
  // threshold of 5. The exchange zeroes the early count, so it is added once.
  if (const int games = std::exchange(_gamesBeforeLoad, 0); games > 0) Count(games);
}

void LevelCompletedTracker::OnLevelComplete() {
  try {
    // Guests are turned away before the early count as well, so the account at the time of the
    // report decides.
    if (mustBeSignedIn && Auth::User().IsLimitedAccount()) return;
    if (!_isLoaded) {
      ++_gamesBeforeLoad;
      return;
    }
    Count(1);
  } catch (...) {
    Log().Log(std::current_exception(), "LevelCompletedTracker:OnLevelComplete");
  }
}

void LevelCompletedTracker::Count(int games) {
  _state.completedSoFar += games;
  SaveState(_state);
  if (!_state.triggered && _state.completedSoFar >= triggerThreshold) Trigger();
}

void LevelCompletedTracker::Trigger() {
  // The flag is stored before the base call, so a failure there cannot make the milestone fire
  // again.
  _state.triggered = true;
  SaveState(_state);
  DownFunnelEvent::Trigger();
  SetEnabled(false);
}

void LevelCompletedTracker::SetToAlmostComplete() {
  _state.completedSoFar = triggerThreshold - 1;
  Console::Warning(Format("set completed so far to {0}", _state.completedSoFar), this);
}

#include "moc_LevelCompletedTracker.cpp"
