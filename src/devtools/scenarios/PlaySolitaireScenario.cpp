/*
 * Plays a game by following hints, on a shuffle seeded from the clock, and completes an automatic
 * win if one is available. The seed is put in place before play is pressed; after entry,
 * RunScenario awaits the bot and then the end of the game. OnUpdate runs beside them, raising the
 * game speed and ending the scenario as passed at the play limit. Fail adds the seed to its
 * reason.
 */
#include "devtools/scenarios/PlaySolitaireScenario.h"

#include "backend/auth/IProxyUser.h"
#include "devtools/autoplay/SolitaireBot.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/helpers/RandomHandler.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/waits/WaitUntilWithTimeout.h"
#include "game/lifecycle/GameHandler.h"
#include "game/rules/CardControl.h"
#include "game/screen/PlayGameController.h"
#include "game/table/Compute.h"
#include "game/table/Finale.h"
#include "game/table/Table.h"

namespace {

constexpr double kRestAfterDeal = 1;
constexpr double kLongestWinAnimation = 30;
constexpr double kRestAfterGame = 0.25;
constexpr double kRestAfterKeepPlaying = 0.1;
constexpr double kTopSpeed = 20;
/// Ticks of a tenth of a microsecond, as the seed of a time-seeded stream counts them.
constexpr qint64 kTicksPerMillisecond = 10'000;

}  // namespace

void PlaySolitaireScenario::OnReachedDashboard() {
  if (Auth::User().IsLimitedAccount()) return EnterGameSceneScenario::OnReachedDashboard();
  TaskExtensions::FireAndForget(Auth::User().SwitchToLimitedAccountAsync(), Console::ReportUnhandled);
}

void PlaySolitaireScenario::BeforePressingPlay() {
  const qint64 ticks = Time::LocalNow().toMSecsSinceEpoch() * kTicksPerMillisecond;
  // Keeps the low 32 bits of the tick count, so the seed may be negative: 500,000 ms gives
  // 5,000,000,000 ticks and seed 705,032,704, while 300,000 ms gives seed -1,294,967,296.
  _seed = static_cast<int>(static_cast<std::uint32_t>(ticks));
  RandomHandler::Replace(CardControl::kShuffleStream, RandomHandler::Generator(_seed));
}

void PlaySolitaireScenario::AfterEnteredGame() {
  StartRoutine(RunScenario());
}

// Not an override: the base Begin still starts its own routine of the same name, and this one runs
// only from AfterEnteredGame.
Routine PlaySolitaireScenario::RunScenario() {
  SetErrorMessagesFailScenario(true);
  Console::Log(Format("Beginning replay #{0}", kREPLAYS));
  co_await PlayGameWithHints();
  co_await HandleFinishedGame(false);
  Succeed(Format("SUCCESS - Finished {0} replays in {1:.2f} s", kREPLAYS, ElapsedTime()));
}

Routine PlaySolitaireScenario::PlayGameWithHints() {
  _gameStartTime = ElapsedTime();
  co_await Wait::While([] { return Table::Instance()->IsDealing(); });
  co_await Wait::Seconds(kRestAfterDeal);
  SetErrorMessagesFailScenario(true);
  co_await SolitaireBot::BlindlyFollowHints(true, true, _seed);
}

Routine PlaySolitaireScenario::HandleFinishedGame(bool startNewGame) {
  if (Compute::Instance()->CheckAutoWin()) {
    PlayGameController::Instance()->RunAutoWin();
    // Measured in real time, so the 30 seconds do not shrink when the game runs at top speed.
    WaitUntilWithTimeout winShown([] { return !Finale::Instance()->IsShowAnimation(); }, {}, kLongestWinAnimation,
                                  WaitUntilWithTimeout::TimeScale::Realtime);
    co_await winShown;
    if (winShown.TimedOut()) {
      Results("FAILED -- looks like win animation got stuck");
      Fail("stuck auto win animation");
    }
    co_await Wait::NextFrame();
  }
  co_await Wait::Seconds(kRestAfterGame, TimeBase::Real);
  if (!startNewGame) co_return;
  SetErrorMessagesFailScenario(false);
  GameHandler::Instance()->KeepPlaying();
  co_await Wait::Seconds(kRestAfterKeepPlaying);
  SetErrorMessagesFailScenario(true);
}

// Being virtual, this also marks failures raised in the base classes; before play is pressed the
// seed shown is still 0.
void PlaySolitaireScenario::Fail(const QString& reason) {
  EnterGameSceneScenario::Fail(Format("{0} [seed {1}, {2:.2f} s]", reason, _seed, ElapsedTime()));
}

void PlaySolitaireScenario::OnUpdate() {
  // Running out of time here is a pass. A game that was never entered does not get this far, as
  // the base limit fails it after 60 seconds.
  if (ElapsedTime() > kSCENARIO_PLAY_TIME) {
    Succeed("SUCCESS - Has reached scenario timeout");
    SetEnabled(false);
    return;
  }
  if (!GameWasEntered) EnterGameSceneScenario::OnUpdate();
  if (ElapsedTime() - _gameStartTime > kINCREASE_TIMESCALE_AFTER) {
    // The limits must count unscaled seconds before the speed goes up; at scale 20, the 120 scaled
    // seconds would be over in 6.
    UseUnscaledTime = true;
    Time::SetScale(kTopSpeed);
  }
}

#include "moc_PlaySolitaireScenario.cpp"
