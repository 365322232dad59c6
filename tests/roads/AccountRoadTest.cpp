/*
 * Plays visits to the account view through taps, typing and key presses, then compares what the
 * screen shows with the auth state, the preferences and the log. Tests on the AccountRoad fixture
 * run one app in this process. The two that need a restart run a first app in another process and
 * a second one here, with the profile directory as the link between them. The steps wait for a
 * visible state before they act, because sign-in, mail and view changes finish some time after the
 * tap. An ASSERT inside a helper ends that helper alone, so some calls are wrapped in
 * ASSERT_NO_FATAL_FAILURE to stop the test as well.
 */
#include <QFile>

#include "accounts/settings/GameSettings.h"
#include "engine/storage/Preferences.h"
#include "framework/helpers/Formatting.h"
#include "local/backend/LocalFunctions.h"
#include "local/device/DeviceWebBrowser.h"
#include "local/server/ServerHarness.h"
#include "roads/AccountRoad.h"
#include "shell/sound/SoundEffects.h"

using namespace testing;

namespace {

// What is absent matters as much as what is shown: a guest gets neither the provider rows nor the
// change of email, which the tests on standard accounts rely on.
TEST_F(AccountRoad, AGuestOpensTheAccountFromTheAvatarSeesAnInvitationToSignInAndLeavesByBack) {
  OpenAccount();
  EXPECT_EQ(TextOf("Account Email"), "Guest");
  EXPECT_TRUE(TextOf("Account Points").endsWith(" Points"));
  EXPECT_TRUE(app.Shown("Account Sign In Button"));
  EXPECT_FALSE(app.Shown("Providers Card"));
  EXPECT_FALSE(app.Shown("Change Email Button"));
  EXPECT_FALSE(app.Shown("QA Panel")) << "a production build has no QA tools";
  app.Screenshot("account-guest");

  // Help and the terms open in the phone's in-app browser, over the view.
  const DeviceWebBrowser& browser = TheDevice().InAppBrowser();
  // Each pass opens one page and closes it again, so the second button is tapped only once the
  // first page has gone. The bar title tells the two pages apart.
  for (const auto& [button, title] :
       {std::pair{"Account Help Button", "Help Center"}, std::pair{"Account Terms Button", "Terms & Privacy"}}) {
    ScrollTo(button);
    app.Tap(button);
    ASSERT_TRUE(app.WaitUntil([&] { return browser.IsOpen() && browser.BarTitle() == title; })) << title;
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Close Browser"); }));
    app.Advance(0.5);
    app.Tap("Close Browser");
    ASSERT_TRUE(app.WaitUntil([&] { return !browser.IsOpen(); }));
  }
  EXPECT_TRUE(IsShowing(UIController::View::Account));

  app.Tap("Account Header Back");
  EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  EXPECT_FALSE(IsShowing(UIController::View::Account));
}

/// Adds an account on the provider's open chooser, as a player does, and picks it.
void AddOnChooser(Driver& app, const QString& provider, const QString& name, const QString& email) {
  // The chooser's name is built from the provider, so "Google" waits for "Google Account Chooser".
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(provider + " Account Chooser"); }));
  app.Advance(0.3);
  // The chooser may open with the name field already there. Otherwise the row for adding an
  // account has to be tapped first to bring the field up.
  if (!app.Shown("Chooser Name")) app.Tap("Chooser Add Account");
  Fill(app, "Chooser Name", name);
  // An empty email leaves the field untouched, as in the Facebook call below, which gives a name
  // alone.
  if (!email.isEmpty()) Fill(app, "Chooser Email", email);
  app.Tap("Chooser Continue");
}

// Google can be unlinked here because the account began with an email sign-up and has Facebook by
// then. The refusal for a sole provider is played in the test on Google alone.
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
  // The row's label is only the view's word for it. This looks at the account's own provider list,
  // so a label that changed while the link remained would fail here.
  EXPECT_THAT(Auth::User().ProviderData(), Not(Contains(Field(&ProviderInfo::providerId, QString("google.com")))));
}

// The two codes come in a fixed order, first from the new address and then from the current one.
// Each must be copied right after its own alert, because the helper reads the newest mail.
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
  const QString newAddressCode = CopyCodeFromTheNewestMail();
  // The first code is pasted from the clipboard, where the copying helper has left it, and the
  // second is typed, so both ways of entering a code are covered.
  app.PressKey(Qt::Key_V, Qt::ControlModifier);

  Answer("Please check ellis@keltrum.example for a 6 digit code.", "Okay");
  const QString currentAddressCode = CopyCodeFromTheNewestMail();
  app.Type(currentAddressCode);

  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email Setup Complete"); }, 10));
  app.Advance(0.4);
  app.Screenshot("account-email-changed");
  EXPECT_EQ(Auth::User().Email(), "ellis.new@keltrum.example");
  // The address remembered for the next sign-in is kept apart from the signed-in user, so it has
  // to follow the change on its own.
  EXPECT_EQ(CredentialHandler::LastEmailSignedIn(), "ellis.new@keltrum.example");
  app.Tap("Okay!");
  EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));

  QFile journal(app.Profile() + "/journal.jsonl");
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  // The journal file and the console lines are joined into one text, so each search below covers
  // both places a secret could end up.
  const QString written = QString::fromUtf8(journal.readAll()) + app.ConsoleLines().join('\n');
  for (const QString& secret : {newAddressCode, currentAddressCode, QString(kPassword)}) {
    EXPECT_FALSE(written.contains(secret)) << "a code or the password reached the log or the journal";
  }
  // A JSON Web Token starts with a Base64 header, and JSON that opens with a brace, a quote and a
  // letter encodes to these three characters. Searching for them finds a token without knowing its
  // value.
  EXPECT_FALSE(written.contains("eyJ")) << "a sign-in token reached the log or the journal";
}

TEST_F(AccountRoad, AStandardAccountSignsOutIntoAGuestAndBackInWithItsPoints) {
  SignUp("sasha@keltrum.example");
  PlayGames(2);
  const int points = Points();
  // With a balance of zero the later comparisons would prove little: the guest's balance has to
  // differ from this number, and the account has to get exactly this number back.
  ASSERT_GT(points, 0);
  OpenAccount();
  EXPECT_EQ(TextOf("Account Points"), Formatting::FormatZorvoPoints(points) + " Points");

  ScrollTo("Sign Out Button");
  app.Tap("Sign Out Button");
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Loading Overlay"); }));
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }, 20));
  EXPECT_TRUE(Auth::User().IsLimitedAccount());
  EXPECT_NE(Points(), points);

  // Back in through the account view's invitation, which remembers the account.
  OpenAccount();
  EXPECT_EQ(TextOf("Account Email"), "Guest");
  app.Tap("Account Sign In Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Continue as sasha@keltrum.example"); }));
  app.Advance(0.5);
  app.Tap("Continue As Button");
  // The password step can be on screen while the sign-in is still busy, so both conditions are
  // awaited before anything is typed.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Password Step") && !app.Shown("Sign-In Busy"); }));
  app.Advance(0.5);
  Fill(app, "Password Field", kPassword);
  app.PressKey(Qt::Key_Return);
  // The account and the dashboard are awaited together, so the balance is compared only after the
  // guest has been replaced and the view has left.
  ASSERT_TRUE(app.WaitUntil([this] { return Auth::User().Email() == "sasha@keltrum.example" && IsOnDashboard(); }, 20));
  EXPECT_EQ(Points(), points);
}

TEST_F(AccountRoad, AnAccountThatSignsInWithGoogleAloneCannotUnlinkIt) {
  // Starts at the handler itself instead of signing up by email first, which leaves Google as the
  // account's sole way to sign in.
  CredentialHandler::Instance()->GoogleAuth->OnAuthButtonPressed("");
  AddOnChooser(app, "Google", "Glen Park", "glen@keltrum.example");
  ASSERT_TRUE(app.WaitUntil([] { return Auth::User().IsStandardAccount(); }));
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  OpenAccount();
  EXPECT_EQ(TextOf("Google Row State"), "Connected");

  app.Tap("Google Row Button");
  // The usual confirmation still comes first; the refusal appears only after Unlink has been
  // chosen.
  Answer("Unlink Google?", "Unlink");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Can't Unlink"); }));
  app.Advance(0.4);
  app.Screenshot("account-cannot-unlink");
  EXPECT_TRUE(app.Shown("There must be at least one sign in method set up for the account."));
  app.Tap("Okay");
  EXPECT_EQ(TextOf("Google Row State"), "Connected");
  EXPECT_THAT(Auth::User().ProviderData(), Contains(Field(&ProviderInfo::providerId, QString("google.com"))));
}

// Both switches start out on, so one tap each turns them off. The first app ends with its process,
// so the second can learn of the change only from the shared profile.
TEST(AccountSound, TheMusicAndEffectsSwitchesOfTheAccountViewKeepTheirStateAcrossARestart) {
  const ReturningPlayer player;
  ASSERT_TRUE(InOtherProcess([&] {
    AccountApp road({.profile = player.profile.path()});
    ASSERT_NO_FATAL_FAILURE(road.Start());
    ASSERT_NO_FATAL_FAILURE(road.OpenAccount());
    road.app.Tap("Music Switch");
    road.app.Tap("Effects Switch");
  }));
  AccountApp road({.profile = player.profile.path()});
  ASSERT_NO_FATAL_FAILURE(road.Start());
  ASSERT_NO_FATAL_FAILURE(road.OpenAccount());
  const GameSettings* switches = Find::OfType<GameSettings>();
  ASSERT_TRUE(switches);
  EXPECT_FALSE(switches->IsMusicOn());
  EXPECT_FALSE(switches->AreEffectsOn());
  // The fallback of -1 stands for a missing key, so a 0 here shows that "off" was really written
  // and not merely assumed.
  EXPECT_EQ(Preferences::GetInt(GameSettings::kMUSIC_PREFS_KEY, -1), 0);
  EXPECT_TRUE(SoundEffects::IsMuted());
}

TEST_F(AccountRoad, AStandardAccountEditsItsProfileFromTheAccountViewAndIsToldWhenItsNameIsTaken) {
  ServerHarness elsewhere;
  // Points a second client at the server that the app itself uses, so a name registered there is
  // taken for the app too. The cast to a reference throws if the functions service is of another
  // type.
  elsewhere.UseServerAt(dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link().Server());
  const auto other = elsewhere.NewStandard("other@keltrum.example");
  elsewhere.Call("zorvosdk-registerProfile",
                 {{"user_name", "taken_name"},
                  {"display_name", "Other"},
                  {"avatar_hash", elsewhere.Call("zorvosdk-listAvatars", Json::object(), &other)
                                      .Result()["categories"][0]["avatars"][1]["hash"]}},
                 &other);
  SignUp("pat@keltrum.example");
  OpenAccount();
  app.Tap("Edit Profile Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Edit Profile Save"); }, 10));
  app.Advance(0.5);
  Fill(app, "User Name Field", "taken_name");
  app.Tap("Edit Profile Save");
  Answer("That user name has already been taken! Please choose a different one.", "Okay");
  // The refused name must not close the window: the next name is typed into the same fields
  // without tapping the edit button again.
  EXPECT_TRUE(app.Shown("Edit Profile Save")) << "the window stays for another name";

  Fill(app, "User Name Field", "pat_plays");
  Fill(app, "Display Name Field", "Pat");
  app.Tap("Edit Profile Save");
  // The view puts the "@" in front, so "pat_plays" reads "@pat_plays". Waiting for the label also
  // waits until the save has gone through.
  ASSERT_TRUE(app.WaitUntil([&] { return TextOf("Profile User Name") == "@pat_plays"; }, 10));
  EXPECT_FALSE(app.Shown("Edit Profile Save"));
  EXPECT_EQ(TextOf("Profile Display Name"), "Pat");
  EXPECT_TRUE(IsShowing(UIController::View::Account));
}

/// From the account's overview to the panel of the last confirmation, as a player goes.
void ToTheLastConfirmation(AccountApp& road, const QString& phrase, const QString& screenshots = {}) {
  // The account view must already be open. The phrase has to be the one for the kind of account
  // signed in, since the submit button stays disabled for the other one.
  Driver& app = road.app;
  ASSERT_NO_FATAL_FAILURE(road.ScrollTo("Account Details Button"));
  app.Tap("Account Details Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Account Button"); }));
  app.Advance(0.5);
  // The name is a prefix: "account-delete" gives "account-delete-details" here. Without one, no
  // pictures are taken in this helper.
  if (!screenshots.isEmpty()) app.Screenshot(screenshots + "-details");
  app.Tap("Delete Account Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Continue Button"); }));
  app.Advance(0.5);
  if (!screenshots.isEmpty()) app.Screenshot(screenshots + "-intro");
  app.Tap("Delete Continue Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Phrase Field"); }));
  app.Advance(0.5);
  const auto submit = [&] { return qobject_cast<AbstractButton*>(app.Shown("Delete Phrase Submit")); };
  EXPECT_FALSE(submit()->IsInteractable());
  // Near misses do not count: another letter case, a blank after, the other kind of account's phrase.
  for (const QString& nearMiss :
       {phrase.toLower(), phrase + " ", QString("Delete-my-data"), QString("Delete-my-account")}) {
    // The list holds the phrases of both kinds of account, so one entry is always the right one
    // and is skipped. For "Delete-my-data" that is the third entry, for "Delete-my-account" the
    // fourth.
    if (nearMiss == phrase) continue;
    Fill(app, "Delete Phrase Field", nearMiss);
    EXPECT_FALSE(submit()->IsInteractable()) << nearMiss.toStdString();
  }
  Fill(app, "Delete Phrase Field", phrase);
  EXPECT_TRUE(submit()->IsInteractable());
  if (!screenshots.isEmpty()) app.Screenshot(screenshots + "-phrase");
  app.PressKey(Qt::Key_Return);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Forever Button"); }));
  app.Advance(0.5);
  if (!screenshots.isEmpty()) app.Screenshot(screenshots + "-confirm");
}

TEST_F(AccountRoad, AStandardAccountIsDeletedWithTheCodeSentToItsAddressAndThePlayerGoesOnAsAFreshGuest) {
  SignUp("dana@keltrum.example");
  OpenAccount();
  ToTheLastConfirmation(*this, "Delete-my-account", "account-delete");
  app.Tap("Delete Forever Button");
  Answer("You'll need to verify your Zorvo email! Please check dana@keltrum.example for a 6 digit code.", "Okay!");
  app.Type(CopyCodeFromTheNewestMail());

  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Deleted Close Button"); }, 10));
  EXPECT_TRUE(Auth::User().IsStandardAccount()) << "signed in until the last panel closes";
  // The remembered provider is already cleared here while the user is still signed in, so the two
  // are undone at different moments. The guest takes over only after the last panel closes.
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "");
  app.Advance(0.5);
  app.Screenshot("account-deleted");
  app.Tap("Deleted Close Button");
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }, 20));
  EXPECT_TRUE(Auth::User().IsLimitedAccount());
  // An address with no providers has no account left to sign in to, which shows that the deletion
  // reached the server and was not just a sign-out.
  EXPECT_THAT(app.Await(Auth::FetchProvidersForEmailAsync("dana@keltrum.example")), IsEmpty());
}

TEST(AccountDeletion, AGuestIsDeletedAtOnceAndCanOnlyQuitToComeBackAsANewGuest) {
  const ReturningPlayer player;
  // The two apps share no memory, so the guest's uid travels in a file in the profile. It is
  // written before the deletion, while that guest is still signed in.
  const QString deletedUidFile = player.profile.filePath("deleted-uid");
  ASSERT_TRUE(InOtherProcess([&] {
    AccountApp road({.profile = player.profile.path()});
    Driver& app = road.app;
    ASSERT_NO_FATAL_FAILURE(road.Start());
    QFile record(deletedUidFile);
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write(app.Await(Auth::User().GetUidAsync()).toUtf8());
    record.close();
    ASSERT_NO_FATAL_FAILURE(road.OpenAccount());
    ToTheLastConfirmation(road, "Delete-my-data");
    app.Tap("Delete Forever Button");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Your guest account has been deleted. Thanks for playing!"); }));
    app.Advance(0.5);
    app.Screenshot("account-guest-deleted");
    app.Tap("Quit");
    // Quit has to end in a call to the platform, so the last Android call in the journal must be
    // the one that finishes the app.
    EXPECT_EQ(Json(app.Journal("android_call")).back()["method"], "finish");
  }));

  AccountApp road({.profile = player.profile.path()});
  ASSERT_NO_FATAL_FAILURE(road.Start());
  QFile deletedUid(deletedUidFile);
  ASSERT_TRUE(deletedUid.open(QIODevice::ReadOnly));
  EXPECT_TRUE(Auth::User().IsLimitedAccount());
  // The profile is the same as before, so a different uid shows that the deleted guest was not
  // brought back from what was stored there.
  EXPECT_NE(road.app.Await(Auth::User().GetUidAsync()), QString::fromUtf8(deletedUid.readAll()));
}

// The same fixture with the staging flag set, which brings out the QA panel that a guest of a
// production build must not see.
class AStagingBuild : public AccountRoad {
 protected:
  AStagingBuild() : AccountRoad({.build = {.isStaging = true}}) {}
};

TEST_F(AStagingBuild, OffersTheQaToolsWhoseSignOutOfEverythingLeavesEveryAppOfTheMakerAsAGuest) {
  SignUp("quinn@keltrum.example");
  OpenAccount();
  ScrollTo("Sign Out Of Everything Button");
  app.Advance(0.5);
  app.Screenshot("account-qa-panel");
  app.Tap("Mediation Debugger Button");
  // No ad mediator is running in this app, so the button answers with a refusal that has to be
  // dismissed before the next tap.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Ad Mediator hasn't initialized"); }));
  app.Advance(0.4);
  app.Screenshot("account-qa-refusal");
  app.Tap("Okay");

  app.Tap("Sign Out Of Everything Button");
  EXPECT_TRUE(app.WaitUntil([] { return Auth::User().IsLimitedAccount(); }));
  EXPECT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }, 20)) << "the view leaves with the account";
}

}  // namespace
