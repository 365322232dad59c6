// The road of paid games: the ad before a game, a win, the reward display, "Keep playing", a loss and the way back to
// the dashboard, with every balance on screen the one the server answered.
#include "ads/mediator/AdMediator.h"
#include "engine/input/AbstractButton.h"
#include "framework/helpers/Formatting.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rewards/PointsAnimation.h"
#include "roads/ReturningPlayer.h"
#include "roads/RoadChecks.h"
#include "support/LocalAds.h"

namespace {

using RoadChecks::IsPlaying;
using RoadChecks::TextOf;

/// The balance in the last answer of the server that carried one.
int ServerBalance(const Driver& app) {
  // Stays -1 when no answer carried a balance, which no screen can be mistaken for, while 0 would
  // pass for a new player's balance.
  int balance = -1;
  for (const Json& call : app.Journal("server_call")) {
    const Json answer = call.value("answer", Json());
    // A later answer overwrites an earlier one, so journal order decides. A call without an answer
    // yields null here and leaves the balance as it was.
    if (answer.is_object() && answer.contains("zorvoPoints")) balance = answer["zorvoPoints"].get<int>();
  }
  return balance;
}

// False before a presentation begins as well as after it ends. A wait for the end therefore has to
// follow a wait for the beginning, or it would succeed at once.
bool IsPresenting() {
  return PointsAnimation::IsCreated() && PointsAnimation::Instance()->IsBusyPlayingAnimation();
}

// The base is built before the member `app`, so the first run has filled the profile by the time
// `app` opens it, and the folder outlives `app`.
struct RewardRoad : ReturningPlayer, testing::Test {
  /// Waits through a whole presentation, then for the bar to settle.
  void WatchTheDisplay(const QString& name) {
    ASSERT_TRUE(app.WaitUntil(IsPresenting, 10)) << "the display began";
    // The pictures fall 2.8 and 2.8 + 1.2 = 4 seconds after the display was first seen, so a
    // change in its timing has to be followed here.
    app.Advance(2.8);
    app.Screenshot(name + "-meter");
    app.Advance(1.2);
    app.Screenshot(name + "-popup");
    ASSERT_TRUE(app.WaitUntil([] { return !IsPresenting(); }, 20));
    app.Screenshot(name + "-counted");
  }

  void WatchTheAd() {
    ASSERT_TRUE(app.WaitUntil([] { return LocalAds::Mediation().IsShowingAd(); }, 10));
    // Half a second past the rewarded length, so that the ad has run its full time when it is
    // closed.
    app.Advance(LocalAdMediation::kRewardedSeconds + 0.5);
    app.Tap("Close Ad");
  }

  GameDriver app{{.profile = profile.path(), .ads = true}};
};

TEST_F(RewardRoad, PlaysThroughAnAdAWinItsDisplayKeepPlayingALossAndBack) {
  app.Start();
  // Without this wait "Play" could be tapped before there is an ad to show, and WatchTheAd would
  // wait in vain.
  ASSERT_TRUE(app.WaitUntil([] { return AdMediator::IsReady(); }, 10));
  app.Advance(2);
  EXPECT_EQ(TextOf("Balance"), Formatting::FormatZorvoPoints(ServerBalance(app)));

  app.Tap("Play");
  WatchTheAd();
  ASSERT_TRUE(app.WaitUntil(IsPlaying, 10));
  app.WinAtOnce();
  WatchTheDisplay("reward-win");
  const int afterWin = ServerBalance(app);
  EXPECT_EQ(afterWin, 100);
  EXPECT_EQ(TextOf("Points Bar Balance"), Formatting::FormatZorvoPoints(afterWin));

  app.Tap("Keep playing");
  // The second ad comes soon after the first, so the clock has to pass the mediator's minimum gap
  // before one may show.
  app.Advance(AdMediator::kMINIMUM_TIME_BETWEEN_ADS_SECONDS);
  WatchTheAd();
  ASSERT_TRUE(app.WaitUntil(IsPlaying, 10));
  app.LoseAtOnce();
  WatchTheDisplay("reward-loss");
  const int afterLoss = ServerBalance(app);
  // 100 for the win and 100 more for the loss.
  EXPECT_EQ(afterLoss, 200) << "a lost game is paid too";
  EXPECT_EQ(TextOf("Points Bar Balance"), Formatting::FormatZorvoPoints(afterLoss));

  app.Tap("Back to dashboard");
  ASSERT_TRUE(app.WaitUntil([&] { return Driver::HasArrived() && app.Shown("Play"); }, 10));
  app.Advance(1);
  // Compared with the balance read before leaving the game, so the dashboard has to agree with the
  // points bar.
  EXPECT_EQ(TextOf("Balance"), Formatting::FormatZorvoPoints(afterLoss));
}

TEST(RewardRoadToCashOut, AGameThatReachesTheMinimumLightsTheBarsCashOutWhichOpensTheCashOutView) {
  // The minimum equals what one win pays: 0 points leave the button off, and 100 reach the minimum
  // exactly, which must be enough.
  GameDriver game({.serverSettings = {{"economy", {{"minCashoutPoints", 100}}}}});
  game.Begin({.seed = 1});
  // The cast gives null both when no item has the name and when the item is no button. The pointer
  // is used again after the win, so the bar has to keep the same button through the game.
  auto* cashOut = qobject_cast<AbstractButton*>(Find::Named("Points Bar Cash Out"));
  ASSERT_TRUE(cashOut);
  EXPECT_FALSE(cashOut->IsInteractable()) << "no points yet";
  game.WinAtOnce();
  ASSERT_TRUE(game.WaitUntil(IsPresenting, 10));
  ASSERT_TRUE(game.WaitUntil([] { return !IsPresenting(); }, 20));
  EXPECT_TRUE(cashOut->IsInteractable()) << "100 points reach the minimum";
  game.Tap("Not now");
  game.Advance(0.5);
  game.Screenshot("reward-cash-out-ready");
  game.Tap("Points Bar Cash Out");
  ASSERT_TRUE(game.WaitUntil([] { return Driver::HasArrived() && SceneChecker::IsInDashboard(); }, 10))
      << "the cash-out is made from the dashboard";
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Sign In Gate"); }, 10)) << "a guest signs in first";
}

}  // namespace
