/*
 * Runs the Google, Facebook and Apple providers in one scene and follows each attempt to the event
 * that ends it. A button press opens a simulated account chooser, the chosen account goes to the
 * CredentialHandler as a credential, and the outcome is written into a list that Heard waits for
 * and empties. Answers of the web Apple page are handed straight to its callback. Failing device
 * accounts and a replaced Facebook SDK cover the ends that no choice in a chooser leads to.
 */
#include <QFile>

#include "accounts/Typing.h"
#include "accounts/providers/AppleAuth.h"
#include "accounts/providers/FacebookAuth.h"
#include "accounts/providers/GoogleAuth.h"
#include "accounts/providers/TembrixAppleAuth.h"
#include "backend/startup/BackendManager.h"
#include "engine/time/Time.h"
#include "platform/FacebookSignIn.h"
#include "support/BootServices.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

using WebResult = TembrixAppleAuth::SignInWithZorvoWebResult;

// The handler finds Google and Facebook through their ids. Each Apple provider sits in a named
// parent, which lets a test ask whether the native one is still in the scene. The loading item
// starts hidden and has to be hidden again after a cancel.
constexpr auto kScene = R"(
  Item {
    SoundEffectsPlayer {}
    CredentialHandler { googleAuth: google; facebookAuth: facebook }
    GoogleAuth { id: google }
    FacebookAuth { id: facebook }
    Item { objectName: "Native Apple"; AppleAuth {} }
    Item {
      objectName: "Web Apple"
      TembrixAppleAuth { loadingScreen: appleLoading }
      Item { id: appleLoading; objectName: "Apple Loading"; visible: false }
    }
  })";

/// The providers of the sign-in view's scene and the phone's account choosers, against the local server.
class Providers : public Test {
 protected:
  Providers() {
    app.DefineScene("accounts", kScene);
    app.Start("accounts");
    BootServices::Create();
    EXPECT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
    app.Step(2);
    // The first item serves as the root of the search. With an empty scene value(0) gives a null
    // pointer instead of reading out of range.
    google = Find::InChildren<GoogleAuth>(Find::Everything().value(0));
    facebook = Find::InChildren<FacebookAuth>(Find::Everything().value(0));
    webApple = Find::InChildren<TembrixAppleAuth>(Find::Everything().value(0));
    Listen(CredentialHandler::OnAuthComplete, "AuthComplete");
    Listen(CredentialHandler::OnLinkComplete, "LinkComplete");
    Listen(CredentialHandler::OnReauthComplete, "ReauthComplete");
    Listen(CredentialHandler::OnAuthError0, "Error0");
    Listen(CredentialHandler::OnAuthError1, "Error1");
    Listen(GoogleAuth::OnCancel, "GoogleCancel");
    Listen(FacebookAuth::OnCancel, "FacebookCancel");
    Listen(AppleAuth::OnCancel, "AppleCancel");
  }

  // The callback keeps its own copy of the name, since it runs after this call has returned. Each
  // argument is turned into text by the overload for its type, so a code is written as its number.
  template <class... Args>
  void Listen(Event<Args...>& event, const QString& name) {
    event.Subscribe(listening, [this, name](Args... args) {
      QStringList parts{name};
      ((parts << Text(args)), ...);
      heard << parts.join(' ');
    });
  }

  static QString Text(const QString& text) { return text; }
  static QString Text(AuthError::AuthErrorCode code) { return QString::number(static_cast<int>(code)); }

  QStringList Heard() {
    EXPECT_TRUE(app.WaitUntil([&] { return !heard.isEmpty(); })) << "nothing was reported";
    // The extra steps let a second event of the same attempt arrive, so that an attempt ending in
    // both a cancel and an error would be noticed.
    app.Step(5);
    return std::exchange(heard, {});
  }

  static SimulatedDevice& Device() { return TheDevice(); }

  /// Adds an account on the open chooser and signs in with it.
  void AddOnChooser(const QString& chooser, const QString& name, const QString& email, const QString& screenshot = {}) {
    // Leaves only this helper when the chooser does not open; the failure then shows up again in
    // the caller's Heard.
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(chooser); })) << chooser.toStdString() << " did not open";
    // The chooser may already stand on the form for a new account, and the add button is tapped
    // only when it does not.
    if (!app.Shown("Chooser Name")) app.Tap("Chooser Add Account");
    Fill(app, "Chooser Name", name);
    Fill(app, "Chooser Email", email);
    if (!screenshot.isEmpty()) app.Screenshot(screenshot);
    app.Tap("Chooser Continue");
  }

  // Returns the journal as raw text instead of parsed events, so a search finds a token in
  // whichever field it stands.
  QByteArray JournalText() const {
    QFile journal(app.Profile() + "/journal.jsonl");
    return journal.open(QIODevice::ReadOnly) ? journal.readAll() : QByteArray();
  }

  Driver app;
  QPointer<GoogleAuth> google;
  QPointer<FacebookAuth> facebook;
  QPointer<TembrixAppleAuth> webApple;
  Lifetime listening;
  QStringList heard;
};

TEST_F(Providers, GoogleSignsInWithAnAccountOfThePhoneAndACancelOrFailureOnlyCancels) {
  google->OnAuthButtonPressed("a hint that changes nothing");
  AddOnChooser("Google Account Chooser", "Gia Lopez", "gia@keltrum.example", "google-chooser-new-account");
  EXPECT_THAT(Heard(), ElementsAre(HasText("AuthComplete ")));
  EXPECT_TRUE(Auth::User().IsStandardAccount());
  EXPECT_EQ(Auth::User().Email(), "gia@keltrum.example");
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Google");
  EXPECT_EQ(google->GetCurrEmail(), "gia@keltrum.example");
  EXPECT_THAT(JournalText().toStdString(), Not(HasSubstr("simulated.eyJ"))) << "a provider's token reached the journal";

  // The change of identity has signed the SDK out: nothing signs in without asking.
  google->OnLoginSilently();
  EXPECT_THAT(Heard(), ElementsAre("GoogleCancel"));

  google->OnAuthButtonPressed("");
  // The account added at the first sign-in is offered by name, so the chooser has kept it although
  // the SDK was signed out.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Gia Lopez"); }));
  app.Advance(0.5);
  app.Screenshot("google-chooser");
  app.Tap("Chooser Cancel");
  EXPECT_THAT(Heard(), ElementsAre("GoogleCancel"));

  // From here the device's Google accounts fail. The player gets a plain cancel, with neither a
  // chooser nor an error event, and the cause is told in the console alone.
  Device().GoogleAccounts().SetFails(true);
  google->OnAuthButtonPressed("");
  EXPECT_THAT(Heard(), ElementsAre("GoogleCancel"));
  EXPECT_FALSE(app.Shown("Google Account Chooser"));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("NetworkError")));
}

TEST_F(Providers, FacebookLinksToAStandardAccountKeepsItsSessionUntilTheGuestReturnsAndStopsTheGameMeanwhile) {
  // A standard account comes first, because the link below adds Facebook to an account that
  // exists.
  CredentialHandler::Instance()->SignUp("fay@keltrum.example", "Sturdy#Pass1");
  EXPECT_THAT(Heard(), ElementsAre(HasText("AuthComplete ")));

  facebook->OnLinkAccountButtonPressed();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Facebook Account Chooser"); }));
  // The scale drops to 0 while the chooser is open and must return to 1 after a completed link as
  // well as after a cancel, or the game would stay frozen.
  EXPECT_EQ(Time::Scale(), 0) << "the game stands still under the SDK's screens";
  AddOnChooser("Facebook Account Chooser", "Fay", "");
  EXPECT_THAT(Heard(), ElementsAre("LinkComplete Facebook"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(FacebookSignIn::Get().IsLoggedIn());
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Facebook");

  app.Await(Auth::User().SwitchToLimitedAccountAsync());
  // The test does not log out of Facebook itself. The session has to end as a consequence of the
  // switch to a guest, which may take a moment, hence the wait.
  EXPECT_TRUE(app.WaitUntil([] { return !FacebookSignIn::Get().IsLoggedIn(); })) << "a guest keeps no session";

  facebook->OnAuthButtonPressed("");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("No email shared"); }));
  app.Advance(0.5);
  app.Screenshot("facebook-chooser");
  app.Tap("Chooser Cancel");
  EXPECT_THAT(Heard(), ElementsAre("FacebookCancel"));
  EXPECT_EQ(Time::Scale(), 1);

  // An account that keeps its address to itself signs in with none.
  facebook->OnAuthButtonPressed("");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Fay"); }));
  app.Tap("Fay");
  EXPECT_THAT(Heard(), ElementsAre(HasText("AuthComplete ")));
  EXPECT_EQ(CredentialHandler::LastEmailSignedIn(), "");
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Facebook");

  Device().FacebookAccounts().SetFails(true);
  facebook->OnAuthButtonPressed("");
  EXPECT_THAT(Heard(), ElementsAre("FacebookCancel"));
}

/// A Facebook SDK that cannot start a login, or whose login brings no token.
struct BrokenFacebook final : FacebookSignIn {
  // Chooses the fault: true throws before the callback is reached, false calls it with an empty
  // result.
  bool startFails = true;

  void SetSelectedAppIndex(int) override {}
  void SetIosUrlSuffix(QString) override {}
  bool IsInitialized() const override { return true; }
  void Init(std::function<void()>, std::function<void(bool)>) override {}
  void ActivateApp() override {}
  QString AppId() const override { return {}; }
  void LogInWithReadPermissions(QStringList, LoginCallback done) override {
    if (startFails) throw InvalidOperationError("the SDK has not started");
    done({});
  }
  // Forwards to the plain login, so the chosen fault applies whichever of the two methods the
  // provider calls.
  void LogInWithTracking(Tracking, QStringList permissions, QString, LoginCallback done) override {
    LogInWithReadPermissions(permissions, done);
  }
  // Claims a session, and a profile below, although no login brings a token, so these two alone do
  // not make a usable credential.
  bool IsLoggedIn() const override { return true; }
  std::optional<Profile> CurrentProfile() const override { return Profile{.name = "Fay"}; }
  void LogOut() override {}
};

TEST_F(Providers, AFacebookLoginThatCannotStartOrBringsNoTokenEndsInACancel) {
  // Kept so that it can be installed again at the end: broken is a local object, and its installed
  // pointer must not outlive this test.
  FacebookSignIn& real = FacebookSignIn::Get();
  BrokenFacebook broken;
  FacebookSignIn::Install(&broken);
  facebook->OnAuthButtonPressed("");
  EXPECT_THAT(Heard(), ElementsAre("FacebookCancel"));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("LogInWithPerms")));

  // The login now starts but returns nothing usable. This fault brings the stock alert along with
  // the cancel, and still no error event is heard.
  broken.startFails = false;
  facebook->OnAuthButtonPressed("");
  EXPECT_THAT(Heard(), ElementsAre("FacebookCancel"));
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Oops!"); }));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("credential is null or invalid")));
  FacebookSignIn::Install(&real);
}

TEST_F(Providers, TheNativeAppleProviderLeavesAndTheWebOneCancelsAfterNamingThePageWithoutTheToken) {
  // The named parent itself has gone from the scene, not just the provider inside it.
  EXPECT_EQ(Find::Named("Native Apple"), nullptr);
  ASSERT_TRUE(webApple);

  webApple->OnAuthButtonPressed("");
  EXPECT_THAT(Heard(), ElementsAre("AppleCancel"));
  // AllOf inside Contains asks for these fragments in one and the same console line. The link
  // attempt further down differs by linking=true.
  EXPECT_THAT(app.ConsoleLines(), Contains(AllOf(HasText("not implemented"), HasText("game=comtembrixkeltrumsolitaire"),
                                                 HasText("linking=false"))));

  CredentialHandler::Instance()->SignUp("abe@keltrum.example", "Sturdy#Pass1");
  EXPECT_THAT(Heard(), ElementsAre(HasText("AuthComplete ")));
  // Drops the lines of the sign-in attempt, so the checks below see what the link attempt has
  // written.
  app.ClearConsole();
  webApple->OnLinkAccountButtonPressed();
  EXPECT_THAT(Heard(), ElementsAre("AppleCancel"));
  EXPECT_THAT(app.ConsoleLines(), Contains(AllOf(HasText("not implemented"), HasText("linking=true"))));
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("token="))));
  EXPECT_FALSE(app.Shown("Apple Loading"));
}

TEST_F(Providers, TheWebAppleAnswersEndInOneAlertAtMostAndACancelOrInTheirOperation) {
  CredentialHandler::Instance()->SignUp("abe@keltrum.example", "Sturdy#Pass1");
  EXPECT_THAT(Heard(), ElementsAre(HasText("AuthComplete ")));
  using Action = AppleAuth::AuthAction;
  struct Case {
    WebResult result;
    Action action;
    const char* alertTitle;
    const char* alertMessage;
    const char* heard;
  };
  // Responses are query strings: "auth%2Fcredential-already-in-use" stands for
  // auth/credential-already-in-use. "TRUE" counts as success in spite of its case, while "maybe"
  // is neither success nor a known failure and gets the unknown error. The message "down it is"
  // does not appear in the alert, which has its own text for that code.
  const Case cases[] = {
      {{.Cancelled = true}, Action::Auth, nullptr, nullptr, "AppleCancel"},
      {{.ErrorDomain = "web", .ErrorCode = 1001},
       Action::Auth,
       "Error Code: 1001",
       "Something went wrong! Please try again later.",
       "AppleCancel"},
      {{.Successful = true, .Response = "other=1"},
       Action::Auth,
       "Login Failed",
       "Something went wrong! Please try again later.",
       "AppleCancel"},
      {{.Successful = true, .Response = "success=false&code=auth%2Fcredential-already-in-use"},
       Action::Link,
       "Account Already Linked!",
       "This Apple account is already linked to a different Zorvo account.",
       "AppleCancel"},
      {{.Successful = true, .Response = "success=maybe"},
       Action::Link,
       "Error",
       "An unknown error has occurred. Please try again later.",
       "AppleCancel"},
      {{.Successful = true, .Response = "success=false&code=auth%2Fnetwork-request-failed&message=down+it+is"},
       Action::Link,
       "Network Error",
       "The network request failed. Please try again.",
       "AppleCancel"},
      {{.Successful = true, .Response = "success=TRUE"}, Action::Link, nullptr, nullptr, "LinkComplete Apple"},
  };
  for (const Case& answer : cases) {
    SCOPED_TRACE(answer.result.Response.toStdString() + " " + EnumName(answer.action).toStdString());
    // The callback takes the action as a plain int, hence the cast. Calling it directly plays
    // through an answer without opening a page.
    TembrixAppleAuth::NativelyInvokedCallback(answer.result, static_cast<int>(answer.action));
    if (answer.heard) EXPECT_THAT(Heard(), ElementsAre(answer.heard));
    if (!answer.alertTitle) {
      EXPECT_FALSE(app.Shown("Alert Panel"));
      continue;
    }
    ASSERT_TRUE(app.Shown(answer.alertTitle));
    EXPECT_TRUE(app.Shown(answer.alertMessage));
    // The alerts do not share one button label, so the test taps whichever of the two is shown.
    app.Tap(app.Shown("Okay") ? "Okay" : "OK");
    EXPECT_TRUE(app.WaitUntil([&] { return !app.Shown("Alert Panel"); }));
  }
  // The account was signed up by e-mail; the name comes from the last row, whose link succeeded.
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Apple");

  // A sign-in answer signs in with the server's token, in the name of Apple.
  const QString token = app.Await(CredentialHandler::FetchCustomToken());
  // The token was fetched for the account already signed in. With Reauth the answer is reported as
  // a reauthentication, the provider becomes Apple, and the address remembered from the sign-up
  // stays.
  TembrixAppleAuth::NativelyInvokedCallback({.Successful = true, .Response = "token=" + token},
                                            static_cast<int>(Action::Reauth));
  EXPECT_THAT(Heard(), ElementsAre("ReauthComplete"));
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Apple");
  EXPECT_EQ(CredentialHandler::LastEmailSignedIn(), "abe@keltrum.example");
}

}  // namespace
