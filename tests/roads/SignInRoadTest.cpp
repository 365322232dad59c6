// The roads through the sign-in view, by taps and typing: new e-mail accounts, e-mail sign-in, the lock-out across a
// restart, both providers' account choosers, a provider linked to an e-mail account, the reset mail, and failures.
#include "accounts/Typing.h"
#include "accounts/providers/CredentialHandler.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "data/user_data/UserDataManager.h"
#include "engagement/streak_panel/DashboardPanelLoader.h"
#include "engine/storage/Preferences.h"
#include "local/backend/LocalAuth.h"
#include "local/backend/LocalFunctions.h"
#include "local/server/ServerHarness.h"
#include "roads/ReturningPlayer.h"
#include "shell/navigation/UIController.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

// Also the password of the accounts that MakeAccount creates, so it is the right one for each of
// them.
constexpr auto kPassword = "Sturdy#Pass1";
constexpr auto kWrongPassword = "Wrong#Pass1";

/// The app as a player uses it, with a way to make accounts on its own server as another device would.
class SignInRoad {
 public:
  // Merely keeps the reference, so the driver may still be unbuilt at this point, as it is in
  // ReturningGuest.
  explicit SignInRoad(Driver& driver) : app(driver) {}

  // The harness is a client of its own on the same server, so the account comes into being without
  // changing who is signed in within the app. The server's address is taken from the running app,
  // so a driver has to be started first.
  void MakeAccount(const QString& email) {
    ServerHarness elsewhere;
    elsewhere.UseServerAt(dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link().Server());
    elsewhere.NewStandard(email, kPassword);
  }

  // Begins on the dashboard, where the sign-in card is, and ends on the provider step.
  void OpenSignIn() {
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Sign In Button"); }, 60)) << "no sign-in card";
    app.Tap("Sign In Button");
    WaitForStep("Provider Step");
  }

  void WaitForStep(const QString& step) {
    // A step can be on screen while a call still runs, so the busy sign has to be gone as well
    // before the step counts as reached.
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(step) && !app.Shown("Sign-In Busy"); }))
        << step.toStdString() << " is not shown";
    // Lets the step come to rest, so that the next tap meets its buttons where they will stay.
    app.Advance(0.5);
  }

  /// From the provider step to the password step.
  void EnterEmail(const QString& email) {
    app.Tap("Email Button");
    WaitForStep("Email Step");
    Fill(app, "Email Field", email);
    app.Tap("Email Continue");
    // Reached for known and unknown addresses alike; what the step then offers depends on the
    // lookup.
    WaitForStep("Password Step");
  }

  void EnterPassword(const QString& password) {
    Fill(app, "Password Field", password);
    // Submits by the keyboard. Tests that need the button, or something to happen before the
    // submission, fill in the field themselves.
    app.PressKey(Qt::Key_Return);
  }

  [[nodiscard]] bool IsBackOnTheDashboard() {
    // There may be no controller while scenes change, so its existence is asked on every try
    // before it is used.
    return app.WaitUntil([] { return UIController::Instance() && UIController::Instance()->IsViewingDashboard(); });
  }

  // `alert` is something shown on the alert, mostly its title, and `button` the one that closes
  // it.
  void Dismiss(const QString& alert, const QString& button) {
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(alert); })) << alert.toStdString() << " did not come";
    app.Advance(0.5);
    app.Tap(button);
    // The panel has to be gone before the caller goes on, or it could still lie over what is
    // tapped next.
    ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Alert Panel"); }));
  }

  /// Adds an account on the open account chooser of the phone and picks it.
  void PickNewAccount(const QString& chooser, const QString& name, const QString& email) {
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(chooser); })) << chooser.toStdString() << " did not open";
    // The chooser may open with its form or with a list of accounts. The form is asked for when it
    // is not there yet.
    if (!app.Shown("Chooser Name")) app.Tap("Chooser Add Account");
    Fill(app, "Chooser Name", name);
    Fill(app, "Chooser Email", email);
    app.Tap("Chooser Continue");
  }

  /// The provider step is shown again, idle and without an alert.
  [[nodiscard]] bool IsQuietlyBack() {
    // The alert is looked for after the step is back and idle, so one that came along with the
    // return is noticed.
    return app.WaitUntil([&] { return app.Shown("Provider Step") && !app.Shown("Sign-In Busy"); }) &&
           !app.Shown("Alert Panel");
  }

  int Points() { return app.Await(UserDataManager::Instance()->GetUserRewardConfig(true))->ZorvoPoints(); }

  // Reads the user of the moment, so the answer changes with each sign-in and has to be fetched
  // anew after it.
  static QStringList ProviderIds() {
    QStringList ids;
    for (const ProviderInfo& provider : Auth::User().ProviderData()) ids << provider.providerId;
    return ids;
  }

  Driver& app;
};

/// A returning guest, on the dashboard.
class ReturningGuest : public Test, public SignInRoad {
 protected:
  // Bases are built before members, so SignInRoad gets a reference to a driver that does not exist
  // yet. That is allowed because it is merely bound there; using it in the base's constructor
  // would not be. Start waits for the body, when everything is built.
  ReturningGuest() : SignInRoad(driver), driver({.profile = player.profile.path()}) { driver.Start(); }

  // Has to stay above `driver`: members are built in this order, and the driver takes its path
  // from a profile that the first run has already filled.
  ReturningPlayer player;
  Driver driver;
};

TEST_F(ReturningGuest, WithPointsSignsUpByEmailAndKeepsThem) {
  // Earns points through the server function itself, which is quicker than playing two games to
  // their end.
  for (int game = 0; game < 2; ++game) app.Await(CloudFunctions::CallHttpsFunctionAsync("zorvosdk-levelComplete"));
  const int points = Points();
  // With 0 points the comparison at the end would hold even if the points were lost.
  ASSERT_GT(points, 0);

  OpenSignIn();
  app.Screenshot("sign-in-providers");
  app.Tap("Email Button");
  WaitForStep("Email Step");
  app.Screenshot("sign-in-email");
  Fill(app, "Email Field", "nell@keltrum.example");
  auto& auth = dynamic_cast<LocalAuth&>(AuthService::Get());
  // Slows the lookup down, so that it is still running half a second after the key press and the
  // busy sign can be seen. It is set back to 0 once that is checked.
  auth.Link().SetLatency(2);
  app.PressKey(Qt::Key_Return);
  app.Advance(0.5);
  EXPECT_TRUE(app.Shown("Sign-In Busy"));
  app.Screenshot("sign-in-busy");
  auth.Link().SetLatency(0);
  WaitForStep("Password Step");
  // The address is unknown to the server, so the step offers a new account with its password
  // rules, and no way to reset a password that does not exist.
  EXPECT_TRUE(app.Shown("Create account"));
  EXPECT_TRUE(app.Shown("Password Requirements"));
  EXPECT_FALSE(app.Shown("Forgot Password"));

  // Too weak a password is refused before anything is sent.
  Fill(app, "Password Field", "weakling");
  app.Advance(0.3);
  app.Screenshot("sign-in-create-account");
  app.Tap("Create Account Button");
  Dismiss("Password Strength: Weak", "Okay!");
  // Still a guest, so the weak password has not led to an account.
  EXPECT_TRUE(Auth::User().IsLimitedAccount());

  Fill(app, "Password Field", kPassword);
  app.Advance(0.3);
  app.Screenshot("sign-in-create-account-ready");
  app.PressKey(Qt::Key_Return);
  ASSERT_TRUE(IsBackOnTheDashboard());
  EXPECT_TRUE(Auth::User().IsStandardAccount());
  EXPECT_EQ(Auth::User().Email(), "nell@keltrum.example");
  // The same number as before the sign-up: the guest's points went over to the new account.
  EXPECT_EQ(Points(), points);
  EXPECT_FALSE(app.Shown("Sign In Button"));
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown(DashboardPanelLoader::kPanelName); }, 10))
      << "the new account's streak panel";
  EXPECT_EQ(CredentialHandler::LastEmailSignedIn(), "nell@keltrum.example");
  // Gathers the calls to the server and the analytics events in one text, so that a single search
  // shows the password in neither.
  std::string journal;
  for (const Json& entry : app.Journal("server_call")) journal += entry.dump();
  for (const Json& entry : app.Journal("analytics")) journal += entry.dump();
  EXPECT_THAT(journal, Not(HasSubstr(kPassword)));
}

TEST(FirstRun, TheLoginInvitationLeadsToTheSignInViewWhereAnAccountOfAnotherDeviceSignsIn) {
  // A new profile, so the run ends up in a game, where the invitation appears, and not on the
  // dashboard with its sign-in card.
  Driver driver;
  SignInRoad road(driver);
  driver.Start();
  // Made after Start, since MakeAccount asks the running app for its server.
  road.MakeAccount("ada@keltrum.example");
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.Shown("Login Prompt Button"); }, 60));
  driver.Advance(2);
  driver.Tap("Login Prompt Button");
  road.WaitForStep("Provider Step");

  // Typed with capitals, while the account was made in small letters. It has to be found all the
  // same, and the check at the end expects the address in small letters.
  road.EnterEmail("Ada@Keltrum.example");
  // The counterpart to the sign-up: a known address gets the reset button and no password rules.
  EXPECT_TRUE(driver.Shown("Forgot Password"));
  EXPECT_FALSE(driver.Shown("Password Requirements"));
  driver.Screenshot("sign-in-password");
  road.EnterPassword(kWrongPassword);
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.Shown("Wrong Password."); }));
  driver.Screenshot("sign-in-wrong-password");

  // Typed on the same step without the address again, so a wrong password must not lead away from
  // it.
  road.EnterPassword(kPassword);
  ASSERT_TRUE(road.IsBackOnTheDashboard());
  EXPECT_EQ(Auth::User().Email(), "ada@keltrum.example");
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Email");
}

TEST(LockOut, HoldsAcrossARestartOfTheAppAndEndsAfterTheWaitingTime) {
  const QTemporaryDir profile;
  // The first run has a process of its own, so nothing held in memory can reach the second. What
  // still locks the player out there has to come from the profile.
  ASSERT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = profile.path()});
    earlier.Start();
    SignInRoad road(earlier);
    road.MakeAccount("lee@keltrum.example");
    ASSERT_TRUE(earlier.WaitUntil([&] { return earlier.Shown("Login Prompt Button"); }, 60));
    earlier.Advance(2);
    earlier.Tap("Login Prompt Button");
    road.WaitForStep("Provider Step");
    road.EnterEmail("lee@keltrum.example");
    // The five attempts that are allowed. Each gets the ordinary message, so the lock must not
    // come before the sixth.
    for (int attempt = 1; attempt <= 5; ++attempt) {
      road.EnterPassword(kWrongPassword);
      ASSERT_TRUE(earlier.WaitUntil([&] { return earlier.Shown("Wrong Password."); })) << attempt;
    }
    // The sixth attempt uses the right password, so its refusal can come from the lock alone.
    road.EnterPassword(kPassword);
    ASSERT_TRUE(earlier.WaitUntil([&] { return earlier.Shown("Too Many Attempts!"); }));
    earlier.Advance(0.5);
    earlier.Screenshot("sign-in-locked-out");
    earlier.Tap("OK");
    EXPECT_TRUE(Auth::User().IsLimitedAccount()) << "nothing was sent";
  }));

  Driver app({.profile = profile.path()});
  app.Start();
  SignInRoad road(app);
  // The profile has had its first run by now, so this start leads to the dashboard and its sign-in
  // card.
  road.OpenSignIn();
  road.EnterEmail("lee@keltrum.example");
  road.EnterPassword(kPassword);
  // The right password again, on the first attempt of this run: a count that began anew with the
  // app would have let it through.
  road.Dismiss("Too Many Attempts!", "OK");
  EXPECT_TRUE(Auth::User().IsLimitedAccount());

  // 10 * 60 = 600 seconds, after which the lock has ended. The password is still in its field, so
  // the button alone is tapped.
  app.StepBy(10 * 60);
  app.Tap("Sign In Password Button");
  ASSERT_TRUE(road.IsBackOnTheDashboard());
  EXPECT_EQ(Auth::User().Email(), "lee@keltrum.example");
  // The successful sign-in sets the count back. Otherwise the next wrong password would add to the
  // old ones.
  EXPECT_EQ(Preferences::GetInt("numAuthAttempts"), 0);
}

TEST_F(ReturningGuest, SignsInWithGoogleAndWithFacebookWhoseCancelsAndFailuresLeadQuietlyBack) {
  SimulatedDevice& device = TheDevice();
  OpenSignIn();
  app.Tap("Google Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Google Account Chooser"); }));
  app.Tap("Chooser Cancel");
  EXPECT_TRUE(IsQuietlyBack());
  // From here on the chooser of the device reports a failure, which has to end like a cancel: back
  // on the step, with no alert.
  device.GoogleAccounts().SetFails(true);
  app.Tap("Google Button");
  EXPECT_TRUE(IsQuietlyBack());
  // Has to be undone before the real sign-in below, which needs a chooser that works.
  device.GoogleAccounts().SetFails(false);

  app.Tap("Google Button");
  PickNewAccount("Google Account Chooser", "Gia Lopez", "gia@keltrum.example");
  ASSERT_TRUE(IsBackOnTheDashboard());
  EXPECT_EQ(Auth::User().Email(), "gia@keltrum.example");
  EXPECT_THAT(ProviderIds(), Contains("google.com"));
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Google");

  // Once the player is a guest again, the view offers the account of last time.
  app.Await(Auth::User().SwitchToLimitedAccountAsync());
  OpenSignIn();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Continue as gia@keltrum.example"); }));
  app.Advance(0.5);
  app.Screenshot("sign-in-continue-as");
  // The offer stands in place of the provider step, and this button leads on to the providers.
  app.Tap("Use Another Account");

  app.Tap("Facebook Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Facebook Account Chooser"); }));
  app.Tap("Chooser Cancel");
  EXPECT_TRUE(IsQuietlyBack());
  device.FacebookAccounts().SetFails(true);
  app.Tap("Facebook Button");
  EXPECT_TRUE(IsQuietlyBack());
  device.FacebookAccounts().SetFails(false);

  app.Tap("Facebook Button");
  PickNewAccount("Facebook Account Chooser", "Fay", "fay@keltrum.example");
  ASSERT_TRUE(IsBackOnTheDashboard());
  EXPECT_EQ(Auth::User().Email(), "fay@keltrum.example");
  EXPECT_THAT(ProviderIds(), Contains("facebook.com"));
  // Takes the place of "Google", so the name follows the latest sign-in and not the first.
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Facebook");
}

TEST_F(ReturningGuest, MeetsAProviderWhoseAddressHasAPasswordAccountAndLinksItWithThePassword) {
  // Gives the address a password account before the provider comes with the same one, which is the
  // conflict this test is about.
  MakeAccount("lia@keltrum.example");
  OpenSignIn();
  app.Tap("Google Button");
  PickNewAccount("Google Account Chooser", "Lia", "lia@keltrum.example");
  // The provider's sign-in is not completed. The player first has to show that the existing
  // account is theirs.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Login to Zorvo Account"); }));
  EXPECT_TRUE(app.Shown("Login with your Zorvo account registered under lia@keltrum.example to link your Google."));
  app.Advance(0.5);
  app.Screenshot("sign-in-link-alert");
  app.Tap("Okay");
  // Comes straight after the alert, with no e-mail step between, because the address is known from
  // the provider. The prompt below has to name it.
  WaitForStep("Password Step");
  EXPECT_THAT(app.Shown("Password Prompt")->property("text").toString(), HasText("lia@keltrum.example"));
  app.Screenshot("sign-in-linking");

  // A wrong password keeps the linking on; the right one signs in and links.
  EnterPassword(kWrongPassword);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Wrong Password."); }));
  EnterPassword(kPassword);
  // This alert comes for a linking and not for a plain sign-in with a password, so it shows that
  // the linking outlasted the wrong attempt.
  Dismiss("Account Connected", "Okay!");
  ASSERT_TRUE(IsBackOnTheDashboard());
  EXPECT_EQ(Auth::User().Email(), "lia@keltrum.example");
  // Both ways of signing in now belong to one account; others beside them would not fail the
  // check.
  EXPECT_THAT(ProviderIds(), IsSupersetOf({"password", "google.com"}));
  // The password was typed last, yet the provider that began the linking is the one remembered.
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Google");
}

TEST_F(ReturningGuest, AsksForAPasswordResetMail) {
  // The reset button is there for known addresses only, so the account has to exist first.
  MakeAccount("rex@keltrum.example");
  OpenSignIn();
  EnterEmail("rex@keltrum.example");
  app.Tap("Forgot Password");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email sent"); }));
  EXPECT_TRUE(app.Shown("Password reset email sent to rex@keltrum.example"));
  app.Advance(0.5);
  app.Screenshot("sign-in-reset-sent");
  app.Tap("Okay!");
  EXPECT_TRUE(app.Shown("Password Step"));
  QStringList resets;
  for (const Json& call : app.Journal("server_call")) {
    if (call.value("operation", "") == "sendPasswordReset") resets << call.value("outcome", QString());
  }
  // Exactly one call, and it succeeded. A mail sent twice would fail here too.
  EXPECT_THAT(resets, ElementsAre("ok"));
}

TEST_F(ReturningGuest, TellsWhatIsWrongWithAnAddressAndLeavesOnTheThirdBackInARow) {
  OpenSignIn();
  app.Tap("Email Button");
  WaitForStep("Email Step");
  // The field is still empty, which has a message of its own, apart from that for a malformed
  // address.
  app.Tap("Email Continue");
  EXPECT_TRUE(app.Shown("Email is required"));
  Fill(app, "Email Field", "<img src=x>@nowhere");
  app.PressKey(Qt::Key_Return);
  EXPECT_TRUE(app.Shown("Invalid Email"));
  app.Screenshot("sign-in-email-error");

  // An address is plain text wherever it shows.
  Fill(app, "Email Field", "\"<b>bo</b>\"@keltrum.example");
  app.PressKey(Qt::Key_Return);
  WaitForStep("Password Step");
  // The prompt holds the brackets in escaped form, so the label shows them as characters and does
  // not turn the name bold.
  EXPECT_THAT(app.Shown("Password Prompt")->property("text").toString(), HasText("&lt;b&gt;bo&lt;/b&gt;"));
  app.Screenshot("sign-in-address-as-text");

  // Back leads a step at a time, and on the first step it leaves on the third press.
  app.Tap("Sign-In Header Back");
  WaitForStep("Email Step");
  app.Tap("Sign-In Header Back");
  WaitForStep("Provider Step");
  app.Tap("Sign-In Header Back");
  app.Tap("Sign-In Header Back");
  EXPECT_TRUE(IsBackOnTheDashboard());
}

TEST_F(ReturningGuest, AFailingServerEndsEachAttemptWithAMessageAndAWayOnLeavingTheGuestAsItWas) {
  auto& auth = dynamic_cast<LocalAuth&>(AuthService::Get());
  // Taken before the first failure, as the measure for the later checks: a failed attempt must
  // neither sign the guest out nor put another one in its place.
  const QString guest = app.Await(Auth::User().GetUidAsync());

  // The lookup of the address.
  OpenSignIn();
  app.Tap("Email Button");
  WaitForStep("Email Step");
  Fill(app, "Email Field", "new@keltrum.example");
  // Set right before the tap, so that the one failure hits the lookup and no earlier call uses it
  // up.
  auth.Link().FailNextCalls(1);
  app.Tap("Email Continue");
  Dismiss("Error Code: 19", "OK");
  ASSERT_TRUE(IsBackOnTheDashboard());

  // The creation of the account.
  OpenSignIn();
  // This lookup has to succeed to reach the password step, so the failure is set after it. The
  // address is still unknown, hence the button that creates an account.
  EnterEmail("new@keltrum.example");
  Fill(app, "Password Field", kPassword);
  auth.Link().FailNextCalls(1);
  app.Tap("Create Account Button");
  Dismiss("Error Code: 19", "OK");
  ASSERT_TRUE(IsBackOnTheDashboard());
  EXPECT_EQ(app.Await(Auth::User().GetUidAsync()), guest);

  // The sign-in with a provider's credential.
  OpenSignIn();
  app.Tap("Google Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Google Account Chooser"); }));
  // The chooser is already open, so the next call is the sign-in with the account picked in it.
  auth.Link().FailNextCalls(1);
  PickNewAccount("Google Account Chooser", "Gil", "gil@keltrum.example");
  Dismiss("Error Code: 19", "OK");
  ASSERT_TRUE(IsBackOnTheDashboard());
  EXPECT_EQ(app.Await(Auth::User().GetUidAsync()), guest);

  // The sign-in with an address and its password.
  MakeAccount("rex@keltrum.example");
  OpenSignIn();
  EnterEmail("rex@keltrum.example");
  Fill(app, "Password Field", kPassword);
  auth.Link().FailNextCalls(1);
  app.Tap("Sign In Password Button");
  Dismiss("Error Code: 19", "OK");
  ASSERT_TRUE(IsBackOnTheDashboard());
  EXPECT_EQ(app.Await(Auth::User().GetUidAsync()), guest);

  // The reset mail.
  OpenSignIn();
  EnterEmail("rex@keltrum.example");
  // Set after the lookup again, so that the request for the mail is what fails.
  auth.Link().FailNextCalls(1);
  app.Tap("Forgot Password");
  Dismiss("Oops!", "Okay");
  // Unlike the failures above, this one leaves the player on the step, where the password can
  // still be typed or the mail asked for again.
  EXPECT_TRUE(app.Shown("Password Step"));
  EXPECT_EQ(app.Await(Auth::User().GetUidAsync()), guest);
}

}  // namespace
