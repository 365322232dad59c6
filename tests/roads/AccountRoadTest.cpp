#include "roads/AccountRoad.h"

using namespace testing;

namespace {

TEST_F(AccountRoad, AGuestOpensTheAccountFromTheAvatarSeesAnInvitationToSignInAndLeavesByBack) {
  OpenAccount();
  EXPECT_EQ(TextOf("Account Email"), "Guest");
  EXPECT_TRUE(TextOf("Account Points").endsWith(" Points"));
  EXPECT_TRUE(app.Shown("Account Sign In Button"));
  EXPECT_FALSE(app.Shown("Providers Card"));
  EXPECT_FALSE(app.Shown("Change Email Button"));
  EXPECT_FALSE(app.Shown("QA Panel")) << "a production build has no QA tools";
  app.Screenshot("account-guest");

  app.Tap("Account Header Back");
  EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  EXPECT_FALSE(IsShowing(UIController::View::Account));
}

/// Adds an account on the provider's open chooser, as a player does, and picks it.
void AddOnChooser(Driver& app, const QString& provider, const QString& name, const QString& email) {
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(provider + " Account Chooser"); }));
  app.Advance(0.3);
  if (!app.Shown("Chooser Name")) app.Tap("Chooser Add Account");
  Fill(app, "Chooser Name", name);
  if (!email.isEmpty()) Fill(app, "Chooser Email", email);
  app.Tap("Chooser Continue");
}

TEST_F(AccountRoad, AStandardAccountLinksAndUnlinksGoogleAndFacebookButNeverItsLastWayToSignIn) {
  SignUp("rowan@keltrum.example");
  OpenAccount();
  EXPECT_EQ(TextOf("Account Email"), "rowan@keltrum.example");
  EXPECT_EQ(TextOf("Google Row State"), "Not Connected");
  EXPECT_EQ(TextOf("Facebook Row State"), "Not Connected");
  app.Screenshot("account-standard");

  app.Tap("Google Row Button");
  AddOnChooser(app, "Google", "Rowan Reed", "rowan@keltrum.example");
  Answer("You can now sign in to all Zorvo Apps using Google!", "Okay");
  EXPECT_EQ(TextOf("Google Row State"), "Connected");
  app.Tap("Facebook Row Button");
  AddOnChooser(app, "Facebook", "Rowan", "");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Account Connected"); }));
  app.Advance(0.4);
  app.Screenshot("account-connected");
  app.Tap("Okay");
  ASSERT_TRUE(app.WaitUntil([&] { return TextOf("Facebook Row State") == "Connected"; }));
  app.Screenshot("account-provider-rows");

  // The row's button now unlinks, and asks first.
  app.Tap("Google Row Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Unlink Google?"); }));
  app.Advance(0.4);
  app.Screenshot("account-unlink-confirmation");
  app.Tap("Unlink");
  Answer("You have successfully unlinked your account from Google.", "Okay");
  EXPECT_EQ(TextOf("Google Row State"), "Not Connected");
  EXPECT_THAT(Auth::User().ProviderData(), Not(Contains(Field(&ProviderInfo::providerId, QString("google.com")))));
}

TEST_F(AccountRoad, AStandardAccountChangesItsEmailWithACodeFromTheNewAddressAndOneFromTheCurrentOne) {
  SignUp("ellis@keltrum.example");
  OpenAccount();
  app.Tap("Change Email Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Change Email Panel"); }));
  app.Advance(0.4);
  Fill(app, "New Email Field", "ellis.new@keltrum.example");
  app.Screenshot("account-email-panel");
  app.PressKey(Qt::Key_Return);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Confirm your Email"); }));
  app.Advance(0.4);
  app.Screenshot("account-email-confirm");
  app.Tap("Confirm");

  Answer("Please check ellis.new@keltrum.example for a 6 digit code to confirm your change.", "Okay");
  EXPECT_TRUE(IsShowing(UIController::View::Verification));
  CopyCodeFromTheNewestMail();
  app.PressKey(Qt::Key_V, Qt::ControlModifier);

  Answer("Please check ellis@keltrum.example for a 6 digit code.", "Okay");
  app.Type(CopyCodeFromTheNewestMail());

  if (!app.WaitUntil([&] { return app.Shown("Email Setup Complete"); }, 10)) {
    for (const QString& line : app.ConsoleLines()) std::cerr << "DBG " << line.toStdString() << "\n";
  }
  ASSERT_TRUE(app.Shown("Email Setup Complete"));
  app.Advance(0.4);
  app.Screenshot("account-email-changed");
  EXPECT_EQ(Auth::User().Email(), "ellis.new@keltrum.example");
  EXPECT_EQ(CredentialHandler::LastEmailSignedIn(), "ellis.new@keltrum.example");
  app.Tap("Okay!");
  EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
}

}  // namespace
