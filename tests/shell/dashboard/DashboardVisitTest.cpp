/*
 * Follows a returning player through a whole visit: an earlier run fills the profile, then a
 * second driver starts on it, plays one game and returns. The balance is read again while the
 * loading scene is still loaded, which shows that the dashboard was set up beneath it.
 */
#include "engine/scene/Scenes.h"
#include "game/GameDriver.h"
#include "shell/boot/LoadingHandler.h"

namespace {

QString Balance() {
  return Find::Named("Balance")->property("text").toString();
}

/// A player who has run the app before arrives on the dashboard, plays a game and comes back to it.
TEST(DashboardVisit, TheScreenIsSetUpBeforeTheCloudsPartAndShowsTheNewBalanceAfterAGame) {
  const QTemporaryDir profile;
  // A process of its own keeps the first run's globals out of this one, so the profile directory
  // is the link between them.
  ASSERT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = profile.path()});
    earlier.Start();
  }));
  GameDriver game({.profile = profile.path(), .draws = true});
  int departures = 0;
  const Lifetime counting;
  LoadingHandler::OnLoadingScreenTransitionOut.Subscribe(counting, [&] { ++departures; });

  game.Start();
  game.Screenshot("dashboard-arrived");
  const QString before = Balance();
  EXPECT_EQ(Find::Named("Party Power Total")->property("text").toString(), "5/5");

  game.PlayFromDashboard();
  game.Arrange({{"KH"_card}}, {0});
  game.TapCard("KH"_card);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Back to dashboard"); }));
  if (game.Shown("Not now")) game.Tap("Not now");
  game.Tap("Back to dashboard");

  // The count began before Start, so the arrival and the way into the game are in it too.
  ASSERT_TRUE(game.WaitUntil([&] { return departures == 3; }));
  // Half way.
  for (int step = 0; step < 4; ++step) game.StepBy(0.1);
  game.Screenshot("dashboard-under-clouds");
  EXPECT_TRUE(Scenes::IsLoaded("loading"));
  EXPECT_NE(Balance(), before) << "set up before the loading screen goes";
  ASSERT_TRUE(game.WaitUntil(Driver::HasArrived));
  EXPECT_EQ(Find::Named("Party Power Total")->property("text").toString(), "4/5");
  game.Screenshot("dashboard-after-a-game");
}

}  // namespace
