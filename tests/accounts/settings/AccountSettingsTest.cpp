/*
 * Exercises the account view across visits: what it shows for a given user, and what must not
 * survive once it is left, such as open panels, typed text, scroll position and event
 * subscriptions. The tests leave the view by the back button, by the controller, through a game or
 * by a sign-out from outside, then open it again and look for leftovers. Checks that something
 * does not appear are mostly preceded by some advanced time, so that a late alert or panel would
 * have come up.
 */
#include "accounts/settings/AccountSettings.h"
#include "data/config/GameConfig.h"
#include "roads/AccountRoad.h"

using namespace testing;

namespace {

TEST_F(AccountRoad, AStandardAccountWithoutAnAddressShowsNoneAndALinkCancelledOnThePhoneIsForgotten) {
  CredentialHandler::Instance()->FacebookAuth->OnAuthButtonPressed("");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Facebook Account Chooser"); }));
  app.Advance(0.3);
  // The chooser may open on a list or directly on its form. The name field tells which, and the
  // add button is tapped just when the form is not there yet.
  if (!app.Shown("Chooser Name")) app.Tap("Chooser Add Account");
  // No address is filled in, which is how this account comes to be without one and why the row
  // below reads N/A.
  Fill(app, "Chooser Name", "Nameless");
  app.Tap("Chooser Continue");
  ASSERT_TRUE(app.WaitUntil([] { return Auth::User().IsStandardAccount(); }));
  OpenAccount();
  EXPECT_EQ(TextOf("Account Email"), "N/A");
  EXPECT_EQ(TextOf("Facebook Row State"), "Connected");

  app.Tap("Google Row Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Google Account Chooser"); }));
  app.Advance(0.3);
  app.Tap("Chooser Cancel");
  app.Advance(1);
  // Whatever links next, elsewhere, is none of the view's business.
  CredentialHandler::OnLinkComplete.Raise("Google");
  // Gives a wrongly kept subscription time to show its alert; checked immediately, the absence
  // would prove little.
  app.Advance(1);
  EXPECT_FALSE(app.Shown("Account Connected"));
  EXPECT_EQ(TextOf("Google Row State"), "Not Connected");
}

TEST_F(AccountRoad, LeavingTheViewClosesTheEmailPanelSilentlyAndTheNextOpeningSoundsAgain) {
  SignUp("iris@keltrum.example");
  OpenAccount();
  app.Tap("Change Email Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("New Email Field"); }));
  Fill(app, "New Email Field", "half typed");
  UIController::Instance()->ToDashboard();
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  // Forgets the sounds so far, so that the count below covers just the reopening.
  app.Speaker().heard.clear();
  OpenAccount();
  EXPECT_FALSE(app.Shown("Change Email Panel"));
  // Exactly one: a leftover panel that closed with a sound during this opening would add a second.
  EXPECT_THAT(app.Speaker().heard, Contains("uiButton1").Times(1)) << "only the avatar's own";

  app.Speaker().heard.clear();
  app.Tap("Change Email Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("New Email Field"); }));
  EXPECT_EQ(TextOf("New Email Field"), "") << "each opening starts empty";
  EXPECT_THAT(app.Speaker().heard, Contains("uiButton1"));
  app.Tap("Change Email Close");
  EXPECT_TRUE(app.WaitUntil([&] { return !app.Shown("Change Email Panel"); }));

  // A visit starts at the top, however far the last one scrolled.
  ScrollTo("Sign Out Button");
  // Looks the item up on each call and keeps no pointer, so it also works after the view has been
  // left and opened again.
  const auto scrolled = [] { return Find::Named("Account Scroll")->property("contentY").toDouble(); };
  // Makes sure the view really did scroll; otherwise the final comparison with 0 would hold
  // without any reset.
  EXPECT_GT(scrolled(), 0);
  app.Tap("Account Header Back");
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  OpenAccount();
  EXPECT_EQ(scrolled(), 0);
}

TEST_F(AccountRoad, TheDetailsNameTheAppsVersionWithItsBuildAndTheSdkVersion) {
  OpenAccount();
  ScrollTo("Account Details Button");
  app.Tap("Account Details Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Account Button"); }));
  app.Advance(0.5);
  app.Screenshot("account-details-version");
  const QString version = TextOf("App Version");
  // The build stands between the two checked ends. With version 1.2, the text has to begin with
  // "Version: 1.2(" and close with ") SDK: " and the SDK's version, while the build itself is left
  // open.
  EXPECT_TRUE(version.startsWith("Version: " + QCoreApplication::applicationVersion() + "(")) << version.toStdString();
  EXPECT_TRUE(version.endsWith(") SDK: " + GameConfig::SDKversion())) << version.toStdString();
}

TEST_F(AccountRoad, AfterGamesThatRebuiltTheDashboardALinkIsAnsweredOnce) {
  SignUp("wren@keltrum.example");
  // Two trips leave two earlier dashboards behind, and a view of either that still listened would
  // answer the link below as well.
  for (int trip = 0; trip < 2; ++trip) ASSERT_NO_FATAL_FAILURE(PlayAndLeaveTheGame());
  OpenAccount();
  app.Tap("Google Row Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Google Account Chooser"); }));
  app.Advance(0.3);
  if (!app.Shown("Chooser Name")) app.Tap("Chooser Add Account");
  Fill(app, "Chooser Name", "Wren");
  Fill(app, "Chooser Email", "wren@keltrum.example");
  app.Tap("Chooser Continue");
  Answer("Account Connected", "Okay");
  // The first alert has been answered by now, so an alert seen after this wait has to be a second
  // one.
  app.Advance(2);
  EXPECT_FALSE(app.Shown("Account Connected")) << "a view of an earlier dashboard answered too";
  EXPECT_EQ(TextOf("Google Row State"), "Connected");
}

TEST_F(AccountRoad, AReferralPanelLeftOpenWhenTheViewWentDoesNotComeBackOverTheNextVisit) {
  SignUp("iris@keltrum.example");
  OpenAccount();
  ScrollTo("Points History Button");
  app.Tap("Points History Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Referral Panel"); }));
  app.Advance(1);

  // An identity change that the view did not start takes the view away with the panel still up.
  app.Await(Auth::User().SignOutAsync());
  // The sign-out comes from the test and not from a button in the view, so the view gets no tap
  // that would close its panel first.
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }, 20));
  OpenAccount();
  EXPECT_FALSE(app.Shown("Referral Panel")) << "over the guest's view, unseen, it took every tap";
  ScrollTo("Points History Button");
  app.Tap("Points History Button");
  // Opens and closes the panel once more as the guest, to show that clearing it away has not left
  // it unable to open, and that the header below takes taps again.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Referral Panel Close"); }));
  app.Advance(1);
  app.Tap("Referral Panel Close");
  ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Referral Panel"); }));
  app.Tap("Account Header Back");
  EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
}

TEST_F(AccountRoad, TheProfileEditorOfAPlayerWhoIsNoLongerSignedInDoesNotStayOverTheDashboard) {
  SignUp("iris@keltrum.example");
  OpenAccount();
  app.Tap("Edit Profile Button");
  // Waits for the field and for the loading overlay to go, so that typing starts on a finished
  // editor.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("User Name Field") && !app.Shown("Loading Overlay"); }, 20));
  app.Advance(1);
  Fill(app, "User Name Field", "typed_by_iris");

  app.Await(Auth::User().SignOutAsync());
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }, 20));
  app.Advance(1);
  EXPECT_FALSE(app.Shown("User Name Field")) << "the last player's names are still there to be saved";

  OpenAccount();
  app.Tap("Edit Profile Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("User Name Field") && !app.Shown("Loading Overlay"); }, 20));
  // Compares against the old text and not an expected name, as what matters is that nothing typed
  // by the previous user is offered to the next.
  EXPECT_NE(TextOf("User Name Field"), "typed_by_iris");
}

}  // namespace
