/*
 * Takes a returning player's gift and multiplier from the notification centre's page and checks
 * what each does to the balance and the dashboard. The page is web content, so its buttons are
 * picked out of a screenshot and tapped by position, while the app's own controls are tapped by
 * name. Both tests close the pop-ups first, then take the gift and after it the multiplier; one
 * lets each window run to its end, the other destroys it midway.
 */
#include "backend/auth/IProxyUser.h"
#include "data/user_data/UserDataManager.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "framework/helpers/Formatting.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/NotificationCenterPopups.h"
#include "roads/CentreSteps.h"
#include "roads/ChainSteps.h"
#include "roads/ReturningPlayer.h"
#include "support/Matchers.h"
#include "support/RealTime.h"
#include "support/ServerLedger.h"

using namespace testing;

namespace {

using CentreSteps::ButtonsOn;
using CentreSteps::Centre;
using CentreSteps::kFirstMessages;
using CentreSteps::kOfferButton;
using CentreSteps::ShowsItsPage;

class GiftsRoad : public Test {
 protected:
  GiftsRoad() : player({.serverSettings = kFirstMessages}) {}

  // Read from the server's ledger under the app's profile, so a figure that only the dashboard
  // changed would not pass for a grant.
  std::int64_t Balance() { return ServerLedger(app.Profile())->BalanceOf(Uid()); }
  QString Uid() { return app.Await(Auth::User().GetUidAsync()); }

  void CloseTwoPopups() {
    for (int popup = 1; popup <= 2; ++popup) {
      ASSERT_TRUE(WaitInRealTime(app, ShowsItsPage)) << "popup " << popup;
      app.Advance(0.5);
      app.Tap("Notification Centre Popup Close");
      ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible(); }, 5));
    }
    // The centre is already hidden here, but the pop-up flag is separate state and is waited for
    // on its own before a test goes on.
    ASSERT_TRUE(WaitInRealTime(app, [] { return !NotificationCenterPopups::Instance()->PopUpDisplayed(); }));
  }

  /// Opens the centre from its button and answers its page's green buttons, top to bottom.
  std::vector<QPointF> OpenCentre(const QString& screenshot) {
    app.Tap("Notification Centre Button");
    EXPECT_TRUE(WaitInRealTime(app, ShowsItsPage));
    app.Advance(1);
    // The web engine paints on real time.
    int frames = 0;
    // The predicate counts its own calls: it is false for the first 150 and true on the 151st,
    // which leaves the page time to paint before the screenshot is searched.
    EXPECT_TRUE(WaitInRealTime(app, [&] { return ++frames > 150; }));
    return ButtonsOn(app.Screenshot(screenshot), kOfferButton);
  }

  // Declared before the app, whose options take this profile's path; members are destroyed in
  // reverse, so the app also goes before the profile.
  const ReturningPlayer player;
  GameDriver app{{.profile = player.profile.path(), .draws = true, .serverSettings = kFirstMessages}};
};

TEST_F(GiftsRoad, TheGiftAndTheMultiplierOnTheCentresPageEachChangeTheBalanceAndBadgeOnce) {
  app.Start();
  ASSERT_TRUE(SceneChecker::IsInDashboard());
  CloseTwoPopups();
  // Later checks are relative to this figure: from 1200, both the gift and the multiplier after it
  // must leave 1700.
  const std::int64_t before = Balance();
  EXPECT_FALSE(app.Shown("Multiplier Badge"));

  // Newest first: the multiplier's button, then the gift's.
  std::vector<QPointF> buttons = OpenCentre("gifts-centre");
  ASSERT_EQ(buttons.size(), 2u);
  app.Tap(buttons[1]);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("+500") != nullptr; }, 10));
  EXPECT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible(); }, 2)) << "the gift closes the centre";
  app.Screenshot("points-gift-window");
  app.StepBy(1.6);
  app.Screenshot("points-gift-window-streaming");
  ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Points Gift Window"); }, 20));
  EXPECT_FALSE(Centre().IsNotificationCenterVisible()) << "a redeemed gift does not reopen the centre";
  EXPECT_EQ(Balance(), before + 500);
  EXPECT_TRUE(app.Shown("Balance")) << "the dashboard's own balance is back";
  EXPECT_EQ(app.Shown("Balance")->property("text").toString(),
            Formatting::FormatZorvoPoints(static_cast<int>(before + 500)));

  // The page is photographed again because the old positions belong to the earlier visit. The
  // multiplier's button is still the topmost, so index 0 finds it whether or not the gift's button
  // remains, and one button is enough.
  buttons = OpenCentre("gifts-centre-after-gift");
  ASSERT_FALSE(buttons.empty());
  app.Tap(buttons[0]);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Awesome!") && app.Shown("2x"); }, 10));
  app.Advance(0.6);
  app.Screenshot("multiplier-window");
  app.Tap("Awesome!");
  app.StepBy(0.3);
  app.Screenshot("multiplier-window-flying");
  ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Multiplier Window"); }, 10));
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Multiplier Badge") != nullptr; }, 5));
  // Being shown is not enough: the flight hides the badge, so full opacity is checked too.
  EXPECT_EQ(app.Shown("Multiplier Badge")->opacity(), 1.0);
  EXPECT_TRUE(UserDataManager::Instance()->HasMultiplier());
  EXPECT_EQ(Balance(), before + 500) << "the multiplier grants no points";
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());

  // Nothing is left locked: the next page message, link and pushed message are still walked.
  app.Tap("Notification Centre Button");
  ASSERT_TRUE(WaitInRealTime(app, ShowsItsPage));
  Centre().WebView()->JsMessage.Raise(R"({"action":"close"})");
  EXPECT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible(); }, 5));
  ChainSteps::ExpectTheChainsStillWalk(app);
}

TEST_F(GiftsRoad, AWindowDestroyedEarlyGivesTheDashboardBackItsBalanceAndBadge) {
  app.Start();
  CloseTwoPopups();

  std::vector<QPointF> buttons = OpenCentre({});
  ASSERT_EQ(buttons.size(), 2u);
  app.Tap(buttons[1]);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("+500") != nullptr; }, 10));
  SceneObject::Destroy(app.Shown("Points Gift Window"));
  app.Step(2);
  EXPECT_TRUE(app.Shown("Balance")) << "the dashboard's own balance shows again";
  // Both conditions matter, since the next step opens the centre again and must not meet it still
  // closing.
  ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible() && !Centre().IsClosing(); }, 5));
  app.Advance(1);

  buttons = OpenCentre({});
  ASSERT_FALSE(buttons.empty());
  app.Tap(buttons[0]);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Awesome!") != nullptr; }, 10));
  app.Step(3);
  SceneObject::Destroy(app.Shown("Multiplier Window"));
  app.Step(2);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Multiplier Badge") != nullptr; }, 5));
  EXPECT_EQ(app.Shown("Multiplier Badge")->opacity(), 1.0) << "the badge that the flight hid is back";
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
