/*
 * Takes the simulated device off the network and back, once in the middle of a game and once with
 * a web page open over the dashboard. Both tests follow the same path: reach a steady screen, go
 * offline, wait for the alert, go online, tap Retry, and then prove that the screen below takes
 * taps again. The connection is read from the CheckNetworkHandler singleton, and the wait for the
 * alert is bounded by that handler's own interval.
 */
#include "backend/startup/BackendManager.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "roads/CentreSteps.h"
#include "roads/ReturningPlayer.h"
#include "shell/network/CheckNetworkHandler.h"
#include "support/RealTime.h"
#include "support/SimulatedDeviceSupport.h"

namespace {

constexpr double kStartUpSeconds = 60;
/// The check's interval, and the moment that its request takes to fail.
constexpr double kNoticeSeconds = CheckNetworkHandler::kINTERNET_CHECK_INTERVAL + 0.5;

bool IsConnected() {
  return CheckNetworkHandler::Instance()->IsConnected();
}

TEST(NetworkRoad, ANetworkLostMidGameStopsPlayWithAnAlertAndRetryWithTheNetworkBackRestoresIt) {
  GameDriver game;
  game.Begin({.seed = 1});
  ASSERT_TRUE(game.WaitUntil([] { return BackendManager::IsReady(); }, kStartUpSeconds));
  EXPECT_TRUE(CheckNetworkHandler::IsCreated()) << "the backend's start made it, waiting for the network";
  game.TapStock();
  game.Advance(3);

  // The loss may fall just after a check, so the alert can take a whole interval to come, which is
  // why the bound is kNoticeSeconds and not a short one.
  TheDevice().SetOnline(false);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Network Status"); }, kNoticeSeconds));
  EXPECT_FALSE(IsConnected());
  EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Pause) << "the game waits under the alert";
  game.Advance(0.5);
  game.Screenshot("network-lost");

  // A Retry tapped while offline must leave the alert up and the connection false, so play cannot
  // resume on the tap alone.
  game.Tap("Retry");
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Network Status"); }, 1)) << "still offline";
  EXPECT_FALSE(IsConnected());

  // The network has to be back before the tap, since it is this Retry that is expected to find it.
  // The wait asks for both the flag and the alert's going, so neither may lag behind the other.
  TheDevice().SetOnline(true);
  game.Tap("Retry");
  EXPECT_TRUE(game.WaitUntil([&] { return IsConnected() && !game.Shown("Network Status"); }, 2));
  EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Playing);
  // The size is read just before the tap and compared as a difference, because the game has
  // already had a tap on the stock.
  const auto waste = GameDriver::Pile().Waste().size();
  game.TapStock();
  EXPECT_EQ(GameDriver::Pile().Waste().size(), waste + 1) << "the table takes the player's taps again";

  // Two whole intervals pass so that checks after the recovery have had time to run, and none may
  // raise the alert again.
  game.Advance(2 * CheckNetworkHandler::kINTERNET_CHECK_INTERVAL);
  EXPECT_FALSE(game.Shown("Network Status"));
}

TEST(NetworkRoad, TheAlertOfALostNetworkComesOverAnOpenWebPageAndTheDashboardIsReachedAfterItsRetry) {
  // With the first messages off, no welcome popup stands between the dashboard and the centre's
  // button. The player's earlier run and this one get the same settings.
  const Json settings = {{"messages", {{"firstMessages", false}}}};
  const ReturningPlayer player({.serverSettings = settings});
  GameDriver app({.profile = player.profile.path(), .draws = true, .serverSettings = settings});
  app.Start();
  ASSERT_TRUE(SceneChecker::IsDashboardActive());
  app.Tap("Notification Centre Button");
  ASSERT_TRUE(WaitInRealTime(app, CentreSteps::ShowsItsPage));

  TheDevice().SetOnline(false);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Network Status"); }, kNoticeSeconds));
  app.Advance(0.5);
  app.Screenshot("network-lost-over-a-page");
  TheDevice().SetOnline(true);
  app.Tap("Retry");
  ASSERT_TRUE(app.WaitUntil([&] { return IsConnected() && !app.Shown("Network Status"); }, 2));

  app.Tap("Notification Centre Close");
  EXPECT_TRUE(app.WaitUntil([] { return !CentreSteps::Centre().IsNotificationCenterVisible(); }, 5));
  EXPECT_TRUE(SceneChecker::IsDashboardActive());
}

}  // namespace
