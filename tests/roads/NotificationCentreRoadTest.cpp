/*
 * Walks the notification centre through its welcome popups, its own buttons, the pause between two
 * games and a sign-up. Pages load in the web engine, so waits for a page run on real time through
 * WaitInRealTime, while the closing of the centre is waited for on the app's time. State is read
 * from the centre's and the popups' singletons and from the driver's console and journal. Popups
 * come before anything else on the dashboard, so a test that wants the centre itself has to close
 * both first.
 */
#include "accounts/Typing.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rewards/PointsAnimation.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/NotificationCenterPopups.h"
#include "roads/AccountRoad.h"
#include "roads/CentreSteps.h"
#include "roads/ChainSteps.h"
#include "roads/ReturningPlayer.h"
#include "support/Matchers.h"
#include "support/RealTime.h"

using namespace testing;

namespace {

using CentreSteps::Centre;
using CentreSteps::kFirstMessages;
using CentreSteps::ShowsItsPage;

// Counts lines of the console, so a ClearConsole before the call would lower the result. The tests
// that use it leave the console alone.
int PopupsSeenOnTheServer(const Driver& app) {
  return static_cast<int>(std::ranges::count_if(app.ConsoleLines(), [](const QString& line) {
    return line.contains("NotificationCenterPopups: popup message opened");
  }));
}

/// The centre's progress as the crash reporter received it.
std::vector<std::string> WebViewStates(const Driver& app) {
  // The states stand in the order of the journal, with repeats kept.
  std::vector<std::string> states;
  for (const Json& entry : app.Journal("crash_key")) {
    if (entry["key"] == "ZorvoWebViewState") states.push_back(entry["value"]);
  }
  return states;
}

// The fixture's player has already been through an earlier run, so the app starts on the
// dashboard. Both that run and this one are given kFirstMessages, which brings the two popups that
// CloseTwoPopups expects.
class NotificationCentreRoad : public Test {
 protected:
  NotificationCentreRoad() : player({.serverSettings = kFirstMessages}) {}

  /// The popups of the first messages, one after the other, each closed with its own button.
  void CloseTwoPopups() {
    // A failed ASSERT here leaves this helper but not the test that called it, so later failures
    // in the same test may be mere consequences of the first.
    for (int popup = 1; popup <= 2; ++popup) {
      ASSERT_TRUE(WaitInRealTime(app, ShowsItsPage)) << "popup " << popup;
      app.Advance(0.5);
      EXPECT_TRUE(app.Shown("Notification Centre Popup Close"));
      EXPECT_FALSE(app.Shown("Notification Centre Header")) << "a popup has no header";
      if (popup == 1) app.Screenshot("notification-centre-popup");
      app.Tap("Notification Centre Popup Close");
      ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible(); }, 5));
    }
    // The centre being hidden is not enough: the popup manager must also have let go of its last
    // popup before the test goes on to tap the dashboard.
    ASSERT_TRUE(WaitInRealTime(app, [] { return !NotificationCenterPopups::Instance()->PopUpDisplayed(); }));
  }

  std::vector<QPointF> PlainButtonsOnThePage() {
    // The web engine paints on real time.
    int frames = 0;
    // The condition counts its own calls and first holds on the 151st, which gives the engine that
    // many rounds to paint before the screenshot is searched.
    EXPECT_TRUE(WaitInRealTime(app, [&] { return ++frames > 150; }));
    return CentreSteps::ButtonsOn(app.Screenshot(), CentreSteps::kPlainButton);
  }

  // The player must stay declared above the app: members are built in this order, and the app's
  // options read the path of the player's profile. In reverse, the profile outlives the app that
  // uses it.
  const ReturningPlayer player;
  GameDriver app{{.profile = player.profile.path(), .draws = true, .serverSettings = kFirstMessages}};
};

TEST_F(NotificationCentreRoad, TheWelcomePopupsComeOneAtATimeAndThenTheButtonOpensTheCentreWithItsCount) {
  app.Start();
  ASSERT_TRUE(SceneChecker::IsInDashboard());
  CloseTwoPopups();
  EXPECT_EQ(PopupsSeenOnTheServer(app), 2);

  // The popups' pages told the app to fetch again, which counts the multiplier's message alone as new.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Notification Centre Badge"); }, 10));
  // Two popups were seen and a third message is left, so the badge must say 1 and not 3.
  EXPECT_EQ(app.Shown("Notification Centre Count")->property("text").toString(), "1");
  app.Screenshot("notification-centre-badge");

  app.Tap("Notification Centre Button");
  ASSERT_TRUE(WaitInRealTime(app, ShowsItsPage));
  app.Advance(0.5);
  EXPECT_FALSE(app.Shown("Notification Centre Badge")) << "opening the centre takes the badge away";
  EXPECT_TRUE(app.Shown("Notification Centre Header"));
  EXPECT_TRUE(app.Shown("Notification Centre Close"));
  app.Screenshot("notification-centre");

  app.Tap("Notification Centre Close");
  ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible(); }, 5));
  EXPECT_TRUE(app.Shown("Play")) << "the dashboard takes taps again";
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
  ChainSteps::ExpectTheChainsStillWalk(app);
}

TEST_F(NotificationCentreRoad, ThePagesRefreshButtonAndItsCloseLinkActOnTheCentre) {
  app.Start();
  CloseTwoPopups();
  app.Tap("Notification Centre Button");
  ASSERT_TRUE(WaitInRealTime(app, ShowsItsPage));

  // Refresh posts a message; Close is a link of the centre's scheme, which the page navigates to.
  std::vector<QPointF> buttons = PlainButtonsOnThePage();
  // The buttons are told apart by their place in the list alone: the first is Refresh and the
  // second is Close. A page with another number of plain buttons would make the indexes below
  // meaningless, hence the ASSERT.
  ASSERT_EQ(buttons.size(), 2u);
  // Opening the centre may have logged the same loading line already. With the console emptied, a
  // match can only come from the refresh.
  app.ClearConsole();
  app.Tap(buttons[0]);
  ASSERT_TRUE(WaitInRealTime(app, [&] {
    return !app.ConsoleLines().filter("NotificationCenterManager: loading notification center").isEmpty() &&
           ShowsItsPage();
  }));
  // The refresh loaded the page anew, so the positions are taken again from a fresh screenshot.
  buttons = PlainButtonsOnThePage();
  ASSERT_EQ(buttons.size(), 2u);
  app.Tap(buttons[1]);
  ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible(); }, 5));
  EXPECT_FALSE(app.ConsoleLines().filter("received url: msgcenter://close").isEmpty());
  // Other states may stand between or around these two, and their order is not checked.
  EXPECT_THAT(WebViewStates(app), IsSupersetOf({"deep_link_received", "deep_link_handled"}));
  ChainSteps::ExpectTheChainsStillWalk(app);
}

TEST(NotificationCentreBetweenGames, TheWaitingPopupsShowOneAfterTheOtherBeforeTheNextGame) {
  // A first run lands in a game, where no popup interrupts; they wait for the end of it.
  GameDriver game({.draws = true, .serverSettings = kFirstMessages});
  game.Begin({.seed = 1});
  game.WinAtOnce();
  // IsCreated comes first so that Instance is not asked for before the win has made the animation.
  // Waiting for the start and then for the end matters: a single wait for "not busy" would pass
  // before the points have begun to fly.
  ASSERT_TRUE(game.WaitUntil(
      [] { return PointsAnimation::IsCreated() && PointsAnimation::Instance()->IsBusyPlayingAnimation(); }, 10));
  ASSERT_TRUE(game.WaitUntil([] { return !PointsAnimation::Instance()->IsBusyPlayingAnimation(); }, 20));
  game.Advance(0.5);
  // A first win asks whether the game is liked; the answer can wait.
  if (game.Shown("Not now")) game.Tap("Not now");
  game.Advance(0.5);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Keep playing"); }, 20));
  game.Tap("Keep playing");
  for (int popup = 1; popup <= 2; ++popup) {
    ASSERT_TRUE(WaitInRealTime(game, ShowsItsPage)) << "popup " << popup;
    // The check is for "not Playing" and names no other state, since what matters is that no game
    // runs while the popup covers it.
    EXPECT_NE(PlatformGameManager::GameStatus(), PlatformGameState::Playing) << "no game under a popup";
    game.Advance(0.5);
    if (popup == 1) game.Screenshot("notification-centre-popup-in-game");
    game.Tap("Notification Centre Popup Close");
    ASSERT_TRUE(game.WaitUntil([] { return !Centre().IsNotificationCenterVisible(); }, 5));
  }
  EXPECT_TRUE(game.WaitUntil([] { return !NotificationCenterPopups::Instance()->PopUpDisplayed(); }, 10));
  EXPECT_EQ(PopupsSeenOnTheServer(game), 2);
  EXPECT_TRUE(game.WaitUntil([] { return PlatformGameManager::GameStatus() == PlatformGameState::Playing; }, 20))
      << "the next game starts once the last popup has closed";
  EXPECT_THAT(game.TakeUncaught(), IsEmpty());
}

/// A returning guest without messages, who signs up as a player does, from the account view.
class CentreAfterSignUp : public AccountRoad {
 protected:
  // Goes through the sign-in views by taps and keys, waiting for each step before it types, so the
  // text cannot go to a field that is not there yet. It ends on the dashboard that the new
  // identity brings.
  void SignUpFromTheAccountView(const QString& email) {
    OpenAccount();
    ScrollTo("Account Sign In Button");
    app.Tap("Account Sign In Button");
    WaitForStep("Provider Step");
    app.Tap("Email Button");
    WaitForStep("Email Step");
    Fill(app, "Email Field", email);
    app.PressKey(Qt::Key_Return);
    WaitForStep("Password Step");
    Fill(app, "Password Field", kPassword);
    app.PressKey(Qt::Key_Return);
    ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  }

  // A step can be shown while a request is still running, so the busy sign has to be gone as well
  // before the next tap.
  void WaitForStep(const QString& step) {
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(step) && !app.Shown("Sign-In Busy"); })) << step.toStdString();
    app.Advance(0.5);
  }
};

TEST_F(CentreAfterSignUp, TheCentreTappedAtOnceOnTheReloadedDashboardShowsItsPage) {
  SignUpFromTheAccountView("nell@keltrum.example");
  ASSERT_TRUE(Auth::User().IsStandardAccount());
  // The identity change closed the centre while it was hidden, and no close is left under way.
  app.Tap("Notification Centre Button");
  ASSERT_TRUE(WaitInRealTime(app, ShowsItsPage));
  app.Tap("Notification Centre Close");
  // Hidden and still closing can be true together, so both are asked: a close left under way would
  // get in the way of the next opening.
  EXPECT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible() && !Centre().IsClosing(); }, 5));
}

}  // namespace
