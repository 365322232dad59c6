#include "GrowthBench.h"

#include <fmt/format.h>

#include <QElapsedTimer>
#include <QQuickWindow>

#include "Figures.h"
#include "ProcessMemory.h"
#include "Taps.h"
#include "devtools/autoplay/SolitaireBot.h"
#include "engine/core/Errors.h"
#include "engine/core/Owner.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/tasks/Wait.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/table/Compute.h"
#include "game/table/Table.h"

namespace {

constexpr int kFirstCounted = 10;
constexpr int kLastCounted = 200;
/// The games go by faster than a player would play them: the bot's moves, the flights and the reward display only
/// take fewer frames each.
constexpr double kFastForward = 8;
constexpr double kLongestGameSeconds = 600;
/// Where the picture of a screen without a way on goes, relative to the checkout in which the bench runs.
constexpr auto kDeadEndPicture = "build/growth-dead-end.png";

/// What a player presses between two games, by preference: the phone's question, the offer to finish and the
/// button that finishes once the offer is gone, the rating question, the popups of the centre and the streak
/// window, and on to the next game.
const QStringList kOnwards = {"Allow Notifications",
                              "Finish for me",
                              "Auto",
                              "Not now",
                              "Close Streak Window",
                              "Claim All Quests",
                              "Collect Streak Points To Continue",
                              "Collect",
                              "Close",
                              "OK",
                              "Keep playing",
                              "Play again",
                              "Play"};

int gamesStarted = 0;

bool IsNextGameDealt(int startedBefore) {
  return gamesStarted > startedBefore && PlatformGameManager::GameStatus() == PlatformGameState::Playing &&
         Scenes::IsLoaded("game") && !Scenes::IsLoaded("loading") && Table::Instance() && Table::Instance()->IsStill();
}

/// What stood on the screen when a game found no way on: a picture, and in the log every named or labelled item.
void RecordDeadEnd(int game) {
  const bool saved = Stage::Get()->window()->grabWindow().save(kDeadEndPicture);
  fmt::print(stderr, "game {} found no way on; {}; shown, back to front:\n", game,
             saved ? fmt::format("the screen is in {}", kDeadEndPicture) : std::string("the screen was not saved"));
  for (const QString& item : Taps::DescribeShown()) fmt::print(stderr, "  {}\n", item.toStdString());
}

Task<> PlayToTheEnd(int seed) {
  const int startedBefore = gamesStarted;
  const RoutineHandle bot = Compute::Instance()->StartRoutine(SolitaireBot::BlindlyFollowHints(true, true, seed));
  co_await Wait::Until([&] { return !bot.IsRunning(); });
  QElapsedTimer wall;
  wall.start();
  while (!IsNextGameDealt(startedBefore)) {
    if (wall.elapsed() > kLongestGameSeconds * 1000) {
      RecordDeadEnd(seed);
      throw Error(QString("game %1 found no way on").arg(seed));
    }
    if (QQuickItem* button = Taps::Shown(kOnwards)) Taps::Tap(*button);
    co_await Wait::Seconds(0.25, TimeBase::Real);
  }
}

double MemoryNow() {
  ProcessMemory::ReturnFreePages();
  return ProcessMemory::ProportionalSetMebibytes().value_or(0);
}

}  // namespace

Task<> MeasureMemoryGrowth(BenchClock* clock) {
  PlatformGameManager::OnGameStart.Subscribe(Owner::App(), [] { ++gamesStarted; });
  clock->FastForward(kFastForward);
  QElapsedTimer wall;
  wall.start();
  double atFirst = 0;
  double atLast = 0;
  for (int game = 1; game <= kLastCounted; ++game) {
    co_await PlayToTheEnd(game);
    if (game % kFirstCounted != 0) continue;
    // For the log, so that a run stopped early still shows the trend: this figure takes many minutes.
    atLast = MemoryNow();
    if (game == kFirstCounted) atFirst = atLast;
    fmt::print(stderr, "game {} of {} played, {:.0f} s in: PSS {:.1f} MiB, {:+.1f} MiB since game {}\n", game,
               kLastCounted, wall.elapsed() / 1000.0, atLast, atLast - atFirst, kFirstCounted);
  }
  Figures::Report(fmt::format("memory growth from game {} to game {}", kFirstCounted, kLastCounted), atLast - atFirst,
                  "MiB", 5);
  Figures::Note("the games played in",
                fmt::format("{:.0f} s, the app's clock at {:g} times", wall.elapsed() / 1000.0, kFastForward));
  clock->FastForward(1);
}
