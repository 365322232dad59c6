/*
 * Plays the sign-in view from the dashboard's card to its end, against a local server that a
 * second client, elsewhere, prepares with accounts. The tests move through the provider, email and
 * password steps with Open and ToPasswordStep, where WaitFor holds them until a step is shown and
 * no longer busy. Error codes are handed straight to the handler, while the other tests tap and
 * type as a player does. An account has to exist on the server before its address is entered,
 * because the address decides which step follows.
 */
#include <QClipboard>

#include "accounts/Typing.h"
#include "accounts/signin/AuthHandler.h"
#include "local/backend/LocalFunctions.h"
#include "local/server/ServerHarness.h"
#include "roads/ReturningPlayer.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

using Code = AuthError::AuthErrorCode;

constexpr auto kPassword = "Sturdy#Pass1";

/// The sign-in view of a returning guest's dashboard, opened as its card opens it.
class AuthHandlerTest : public Test {
 protected:
  AuthHandlerTest() : app({.profile = player.profile.path()}) {
    app.Start();
    // The second client joins the server that the app's own functions are linked to, so an account
    // made through it is one the app can sign in to. The cast to a reference throws std::bad_cast
    // if the service is of another type.
    elsewhere.UseServerAt(dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link().Server());
  }

  void Open() {
    // A failed ASSERT in a helper returns from the helper alone, and the test goes on. The handler
    // then stays null or keeps its earlier value.
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Sign In Button"); }, 60));
    app.Tap("Sign In Button");
    WaitFor("Provider Step");
    handler = AuthHandler::Instance();
  }

  void WaitFor(const QString& shown) {
    // The step alone is not enough: input sent while the busy sign is still up could come before
    // the step is ready for it.
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(shown) && !app.Shown("Sign-In Busy"); }))
        << shown.toStdString() << " is not shown";
    app.Advance(0.5);
  }

  void ToPasswordStep(const QString& email) {
    app.Tap("Email Button");
    WaitFor("Email Step");
    Fill(app, "Email Field", email);
    app.Tap("Email Continue");
    WaitFor("Password Step");
  }

  /// Of the named item, whether or not its step is shown.
  static QString TextOf(const QString& name) {
    for (const QQuickItem* item : Find::Everything(Find::Inactive::Include)) {
      if (item->objectName() == name) return item->property("text").toString();
    }
    return "<none>";
  }

  // Stands before app because app's constructor takes the path of this profile. Members are built
  // in this order and destroyed in reverse, so the profile also outlives the app.
  ReturningPlayer player;
  Driver app;
  ServerHarness elsewhere;
  // Goes null by itself if the handler is deleted, and Open fetches it again.
  QPointer<AuthHandler> handler;
};

TEST_F(AuthHandlerTest, ShowsEachCodeOfTheServiceOnItsLinesOrInAnAlert) {
  struct Case {
    Code code;
    const char* emailLine;
    const char* passwordLine;
    const char* alert;
    bool leaves;
  };
  const Case cases[] = {
      {Code::UserDisabled, AuthHandler::UserDisabledError, AuthHandler::UserDisabledError, "Account Closed", false},
      {Code::EmailAlreadyInUse, AuthHandler::EmailInUseError, AuthHandler::EmailInUseError, nullptr, false},
      {Code::InvalidEmail, "Invalid Email", "Invalid Email", nullptr, false},
      {Code::TooManyRequests, AuthHandler::TooManyRequestsError, AuthHandler::TooManyRequestsError, nullptr, false},
      {Code::UserNotFound, "Invalid Email.", "Invalid Email.", nullptr, false},
      {Code::MissingPassword, "", "Password is required", nullptr, false},
      {Code::RequiresRecentLogin, "", "", "Request Timed Out", true},
      // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a code with no name, as a newer server may send.
      {static_cast<Code>(17), "", "", "Error Code: 17", true},
  };
  // With this standard account on the server, the address leads to the password step that
  // ToPasswordStep waits for.
  elsewhere.NewStandard("ida@keltrum.example", kPassword);
  for (const Case& failure : cases) {
    SCOPED_TRACE(static_cast<int>(failure.code));
    // Cases that stay leave the password step open for the next one. After a case that leaves for
    // the dashboard, the view has to be opened and walked through again.
    if (!app.Shown("Password Step")) {
      Open();
      ToPasswordStep("ida@keltrum.example");
    }
    // Clears the lines of the case before, so an expected empty line cannot show old text.
    handler->ResetErrors();
    handler->HandleBackendErrorCode(failure.code);
    app.Step(2);
    EXPECT_EQ(TextOf("Email Error"), failure.emailLine);
    EXPECT_EQ(TextOf("Password Error"), failure.passwordLine);
    if (failure.alert) {
      ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(failure.alert); }));
      app.Tap("OK");
    }
    // The result of the wait is itself the value compared: a case that stays has to run through
    // the whole wait without reaching the dashboard.
    EXPECT_EQ(app.WaitUntil([] { return UIController::Instance()->IsViewingDashboard(); }, 2), failure.leaves);
  }
  int shownErrors = 0;
  // Five cases fill both lines and the missing password fills one: 5 * 2 + 1 = 11. The two cases
  // with empty lines add nothing, although they show an alert. A case added to the table changes
  // this number.
  for (const Json& event : app.Journal("analytics")) shownErrors += event["name"] == "register_error";
  EXPECT_EQ(shownErrors, 11) << "one event for each line shown";
}

TEST_F(AuthHandlerTest, ContinuesAsTheLastAccountOnlyWhereThatAccountStillSignsInThatWay) {
  elsewhere.NewStandard("ida@keltrum.example", kPassword);
  CredentialHandler::SetLastEmailSignedIn("ida@keltrum.example");

  // The stored provider decides; a way that the address has not, or that nothing here provides, offers nothing.
  for (const char* provider : {"Google", "Apple", ""}) {
    CredentialHandler::SetLastProviderNameSignedIn(provider);
    Open();
    // The popup would come some frames after the view, so the absence is checked after giving it
    // time to appear.
    app.Step(30);
    EXPECT_FALSE(app.Shown("Continue Popup")) << provider;
    // Going back to the dashboard lets the next round find the Sign In Button again.
    app.Tap("Not Now");
    ASSERT_TRUE(app.WaitUntil([] { return UIController::Instance()->IsViewingDashboard(); }));
  }

  CredentialHandler::SetLastProviderNameSignedIn("Email");
  Open();
  WaitFor("Continue as ida@keltrum.example");
  app.Tap("Continue As Button");
  WaitFor("Password Step");
  EXPECT_EQ(TextOf("Email Field"), "ida@keltrum.example") << "no need to type it again";
  EXPECT_TRUE(app.Shown("Sign In Password Button"));
  // The popup jumped straight to the password step, yet going back still passes through the email
  // step before the providers.
  app.Tap("Sign-In Header Back");
  WaitFor("Email Step");
  app.Tap("Sign-In Header Back");
  WaitFor("Provider Step");
}

TEST_F(AuthHandlerTest, AnAddressThatOnlyGoogleKnowsSignsInWithGoogle) {
  TheDevice().GoogleAccounts().AddAccount("Gus", "gus@keltrum.example");
  // A sign-in made outside the app makes the server know this address through Google alone. The
  // secret is the id of the account on the simulated device, which is the account picked in the
  // chooser later.
  const Json google = {{"providerId", "google.com"},
                       {"secret", TheDevice().GoogleAccounts().Accounts().front().id.toStdString()},
                       {"email", "gus@keltrum.example"}};
  elsewhere.Post("/auth/signInWithCredential", Json{{"credential", google}});

  Open();
  app.Tap("Email Button");
  WaitFor("Email Step");
  // The blanks around the address are typed on purpose: the account is still found and the user's
  // email below has none.
  Fill(app, "Email Field", " gus@keltrum.example ");
  app.Tap("Email Continue");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Gus"); })) << "the Google chooser did not open";
  app.Tap("Gus");
  ASSERT_TRUE(app.WaitUntil([] { return UIController::Instance()->IsViewingDashboard(); }));
  EXPECT_EQ(Auth::User().Email(), "gus@keltrum.example");
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Google");
}

TEST_F(AuthHandlerTest, ItsFieldsTakeTypingBackspaceTabPasteAndEnterAndMaskThePassword) {
  Open();
  app.Tap("Email Button");
  WaitFor("Email Step");
  TapField(app, "Email Field");
  app.Type("ida@keltrum.exampel");
  // Two Backspaces turn "exampel" into "examp", and "le" completes it to "example".
  app.PressKey(Qt::Key_Backspace);
  app.PressKey(Qt::Key_Backspace);
  app.Type("le");
  EXPECT_EQ(TextOf("Email Field"), "ida@keltrum.example");
  QGuiApplication::clipboard()->setText("pasted@keltrum.example");
  // Selecting everything first makes the paste replace the typed address; without it the two would
  // be joined.
  app.PressKey(Qt::Key_A, Qt::ControlModifier);
  app.PressKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(TextOf("Email Field"), "pasted@keltrum.example");
  // Qt has separate codes for the keypad's Enter and the main Return key. This step is submitted
  // with the one, the account form below with the other.
  app.PressKey(Qt::Key_Enter);
  WaitFor("Password Step");

  // Typed without tapping the field first, so the text arrives only if the step itself gave the
  // focus.
  app.Type("Sturdy#1");
  EXPECT_EQ(TextOf("Password Field"), "Sturdy#1") << "the step gives its field the focus";
  // "Sturdy#1" has eight characters, so eight bullets are displayed while the text property still
  // holds the password.
  EXPECT_EQ(app.Shown("Password Field Input")->property("displayText").toString(), QString(8, QChar(0x2022)));
  EXPECT_FALSE(QGuiApplication::clipboard()->text().contains("Sturdy"));

  // Tab goes on to the next field of the phone's account form.
  app.Tap("Sign-In Header Back");
  WaitFor("Email Step");
  app.Tap("Sign-In Header Back");
  WaitFor("Provider Step");
  app.Tap("Google Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Chooser Name"); }));
  app.Advance(0.5);
  TapField(app, "Chooser Name");
  app.Type("Ida");
  app.PressKey(Qt::Key_Tab);
  app.Type("ida.g@keltrum.example");
  EXPECT_EQ(TextOf("Chooser Name"), "Ida");
  EXPECT_EQ(TextOf("Chooser Email"), "ida.g@keltrum.example");
  app.PressKey(Qt::Key_Return);
  ASSERT_TRUE(app.WaitUntil([] { return UIController::Instance()->IsViewingDashboard(); }));
  EXPECT_EQ(Auth::User().Email(), "ida.g@keltrum.example");
}

}  // namespace
