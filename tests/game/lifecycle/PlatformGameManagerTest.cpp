/*
 * Tests the game's current state, which is kept statically and outlives the manager of a scene,
 * and the signal to continue, which waits for open popups. States are set with or without a
 * manager, and the announcements and log lines are then compared with what was set.
 */
#include "game/lifecycle/PlatformGameManager.h"
#include "support/Driver.h"
#include "support/FakePlayerStatus.h"
#include "support/Matchers.h"

using testing::ElementsAre;
using testing::Pair;
using enum PlatformGameState;

namespace {

// The manager sits inside an Item, so the item can stay while the manager on it is replaced.
constexpr auto kManager = "Item { PlatformGameManager {} }";

TEST(PlatformGameManager, LogsEachStateOfPlayButAnnouncesOnlyChanges) {
  const Driver app;
  std::vector<std::pair<PlatformGameState, PlatformGameState>> changes;
  PlatformGameManager::OnGameStateChanged.Subscribe(
      Owner::App(), [&](PlatformGameState now, PlatformGameState old) { changes.emplace_back(now, old); });

  // The second Lose is logged again but not announced, as nothing changed. PrePlay and None are
  // announced but leave no log line.
  for (const auto state : {PrePlay, Lose, Lose, None}) PlatformGameManager::SetGameStatus(state);
  EXPECT_THAT(changes, ElementsAre(Pair(PrePlay, None), Pair(Lose, PrePlay), Pair(None, Lose)));
  EXPECT_THAT(app.ConsoleLines().filter("GameState"),
              ElementsAre(HasText("GameState => Lose"), HasText("GameState => Lose")));
}

TEST(PlatformGameManager, TheStateOutlivesItsSceneUntilANewManagerTakesOver) {
  Driver app;
  app.DefineScene("game", kManager);
  app.Start("game");
  PlatformGameManager::SetGameStatus(Win);
  app.Await(Scenes::Unload("game"));
  EXPECT_EQ(PlatformGameManager::Instance(), nullptr);
  EXPECT_EQ(PlatformGameManager::GameStatus(), Win);

  const QPointer first = app.Instantiate(kManager);
  // Creating a manager resets the state, so the Win of the unloaded scene does not carry over.
  EXPECT_EQ(PlatformGameManager::GameStatus(), None);
  QQuickItem* second = app.Instantiate(kManager);
  app.Step();
  // Only the older manager was removed; the item that held it remains.
  EXPECT_TRUE(first);
  EXPECT_THAT(Find::AllOfType<PlatformGameManager>(), ElementsAre(Find::On<PlatformGameManager>(second)));
  EXPECT_EQ(PlatformGameManager::Instance(), Find::On<PlatformGameManager>(second));
}

TEST(PlatformGameManager, ContinuesAtOnceOrWhenThePopupsHaveClosed) {
  Driver app;
  app.Instantiate(kManager);
  int continues = 0;
  PlatformGameManager::OnGameContinue.Subscribe(Owner::App(), [&] { ++continues; });
  // No player status is registered yet, so there are no popups to wait for.
  PlatformGameManager::Instance()->GameContinue();
  EXPECT_EQ(continues, 1);

  const TaskSource<> closed = FakePlayerStatus::Register().popupsClosed.emplace();
  PlatformGameManager::Instance()->GameContinue();
  EXPECT_EQ(continues, 1);
  closed.SetResult();
  // The signal is raised within SetResult, without a frame in between.
  EXPECT_EQ(continues, 2);
}

}  // namespace
