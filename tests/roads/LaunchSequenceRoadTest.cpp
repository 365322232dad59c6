/*
 * Plays the launch sequence that the notification centre's page can ask for: a JSON message raised
 * on the web view starts it, and console lines and visible screens tell how far it got. The tests
 * open the centre first and then post one message, whose flags choose between sign-in, cash-out
 * and a return to the centre.
 */
#include "accounts/signin/AuthHandler.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "roads/AccountRoad.h"
#include "roads/CentreSteps.h"
#include "roads/ChainSteps.h"
#include "support/RealTime.h"

using namespace testing;

namespace {

using CentreSteps::Centre;
using CentreSteps::kFirstMessages;
using CentreSteps::ShowsItsPage;

// False while the manager does not exist yet, so a centre that was never opened does not count as
// closed.
bool IsClosed() {
  return NotificationCenterManager::IsCreated() && !Centre().IsNotificationCenterVisible();
}

/// A returning guest on the dashboard, with the centre open as its button opens it; its page sends the player on.
class LaunchSequenceRoad : public AccountRoad {
 protected:
  void OpenTheCentre() {
    ASSERT_TRUE(app.WaitUntil([&] { return IsOnDashboard(); }));
    app.Tap("Notification Centre Button");
    ASSERT_TRUE(WaitInRealTime(app, ShowsItsPage));
    // Says() searches every line kept, so without this a loading line from this first opening
    // could pass for the reopening that a test expects.
    app.ClearConsole();
  }

  void PagePosts(const QString& message) { Centre().WebView()->JsMessage.Raise(message); }

  // Part of a line is enough for a match, and case counts.
  bool Says(const QString& line) const { return !app.ConsoleLines().filter(line).isEmpty(); }
};

TEST_F(LaunchSequenceRoad, WithoutSignInTheCentreClosesAndOpensAgainOnItsPage) {
  OpenTheCentre();
  // goToNc is the string "true" here, while the cash-out test sends a boolean.
  PagePosts(R"({"action":"launchSequence","auth":false,"goToNc":"true"})");
  ASSERT_TRUE(app.WaitUntil([&] { return Says("LaunchSequence: going to notification center"); }, 10));
  ASSERT_TRUE(WaitInRealTime(app, [&] { return Says("LaunchSequence: finished sequence") && ShowsItsPage(); }));
  EXPECT_TRUE(Says("NotificationCenterManager: loading notification center"));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

TEST_F(LaunchSequenceRoad, AGuestWhoLeavesTheSignInEndsTheSequenceBeforeTheCashOut) {
  // Taken before the sign-in shows, because the line that reports the cancelled sign-in names this
  // same uid.
  const QString uid = app.Await(Auth::User().GetUidAsync());
  OpenTheCentre();
  PagePosts(R"({"action":"launchSequence","auth":true,"goToCashOut":true})");
  ASSERT_TRUE(app.WaitUntil([] { return IsShowing(UIController::View::Auth); }, 10));
  EXPECT_TRUE(IsClosed()) << "the centre closes first";
  app.Advance(1);
  app.Tap("Not Now");
  ASSERT_TRUE(app.WaitUntil([&] { return Says("user is still " + uid + " so they cancelled the auth flow"); }, 10));
  // Leaves a sequence that wrongly went on the time to open the cash-out; checked at once, the
  // expectations below would prove little.
  app.Advance(1);
  EXPECT_FALSE(IsShowing(UIController::View::CashOut));
  EXPECT_TRUE(IsClosed());
  EXPECT_FALSE(Says("going to cash out"));
  ChainSteps::ExpectTheChainsStillWalk(app);
}

TEST_F(LaunchSequenceRoad, TheCashOutTakesPrecedenceAndTheCentreStaysClosedAfterIt) {
  OpenTheCentre();
  // Both destinations are set, so only the order of precedence decides: the cash-out opens and
  // goToNc has no effect, even once the cash-out is closed.
  PagePosts(R"({"action":"launchSequence","auth":false,"goToCashOut":true,"goToNc":true})");
  ASSERT_TRUE(app.WaitUntil([] { return IsShowing(UIController::View::CashOut); }, 10));
  EXPECT_TRUE(Says("LaunchSequence: going to cash out"));
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Sign In Gate"); })) << "a guest meets the sign-in gate";
  app.Advance(0.5);
  app.Tap("Cash Out Close");
  ASSERT_TRUE(app.WaitUntil([&] { return Says("user did not complete cash out; cancelling"); }, 10));
  app.Advance(1);
  EXPECT_TRUE(IsClosed()) << "no centre after the cash-out";
  // A cash-out left undone cancels the sequence, which therefore never logs its end.
  EXPECT_FALSE(Says("finished sequence"));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
  ChainSteps::ExpectTheChainsStillWalk(app);
}

}  // namespace
