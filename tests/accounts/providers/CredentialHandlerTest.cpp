/*
 * Runs the credential handler against the local server and checks the events it reports, the
 * alerts it shows and the analytics it journals. Each subscribed event adds a line such as "Error1
 * 12" to one shared list; Heard waits for the list to fill and then empties it, so the reports of
 * one operation must be taken before the next begins. Account state builds up within a test, which
 * makes the order of its steps matter.
 */
#include "accounts/providers/CredentialHandler.h"
#include "backend/startup/BackendManager.h"
#include "engine/storage/Preferences.h"
#include "local/backend/LocalFunctions.h"
#include "support/BootServices.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

using Code = AuthError::AuthErrorCode;

constexpr auto kPassword = "Sturdy#Pass1";

/// The handler in a scene of its own, against the local server, with what it reports written down in order.
class CredentialHandlerTest : public Test {
 protected:
  // The listeners are added once the backend is ready, so a report made during start-up would not
  // turn up in the first Heard.
  CredentialHandlerTest() {
    app.DefineScene("accounts", "Item { SoundEffectsPlayer {} CredentialHandler {} }");
    app.Start("accounts");
    BootServices::Create();
    EXPECT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
    handler = CredentialHandler::Instance();
    Listen(CredentialHandler::OnAuthComplete, "AuthComplete");
    Listen(CredentialHandler::OnLinkComplete, "LinkComplete");
    Listen(CredentialHandler::OnUnlinkComplete, "UnlinkComplete");
    Listen(CredentialHandler::OnReauthComplete, "ReauthComplete");
    Listen(CredentialHandler::OnAuthError0, "Error0");
    Listen(CredentialHandler::OnAuthError1, "Error1");
    Listen(CredentialHandler::OnTermsAgreed, "TermsAgreed");
  }

  // Takes events with different numbers of arguments. The fold appends each argument through a
  // Text overload, so a link event with "Apple" becomes "LinkComplete Apple", and an event without
  // arguments gives its bare name. The name is captured by value because the callback outlives
  // this call.
  template <class... Args>
  void Listen(Event<Args...>& event, const QString& name) {
    event.Subscribe(listening, [this, name](Args... args) {
      QStringList parts{name};
      ((parts << Text(args)), ...);
      heard << parts.join(' ');
    });
  }

  static QString Text(const QString& text) { return text; }
  static QString Text(Code code) { return QString::number(static_cast<int>(code)); }

  /// Waits until something has been heard, and takes it.
  QStringList Heard() {
    // Five more steps after the first report collect whatever follows it, such as AuthComplete
    // after TermsAgreed, and let ElementsAre catch a surplus one.
    EXPECT_TRUE(app.WaitUntil([&] { return !heard.isEmpty(); })) << "nothing was reported";
    app.Step(5);
    return std::exchange(heard, {});
  }

  QString Uid() { return app.Await(Auth::User().GetUidAsync()); }

  std::vector<qint64> AuthErrorEvents() const {
    std::vector<qint64> codes;
    for (const Json& event : app.Journal("analytics")) {
      if (event["name"] == "auth_error_firebase") codes.push_back(event["parameters"]["error_code"].get<qint64>());
    }
    return codes;
  }

  QStringList AccountAuthEvents() const {
    QStringList providers;
    for (const Json& event : app.Journal("analytics")) {
      if (event["name"] == "account_auth") providers << event["parameters"]["provider"].get<QString>();
    }
    return providers;
  }

  // The subject serves as the secret and decides which account a credential matches: "gil-google"
  // reauthenticates the account it signed in, while "someone-else" is refused.
  static ProviderCredential Google(const QString& subject, const QString& email) {
    return {.providerId = "google.com", .secret = subject, .email = email};
  }

  Driver app;
  QPointer<CredentialHandler> handler;
  // The events are static and outlive the fixture, while the callbacks capture it, so the
  // subscriptions are tied to this member.
  Lifetime listening;
  QStringList heard;
};

TEST_F(CredentialHandlerTest, MapsEachFailureToItsAlertOrToTheCodeForTheListener) {
  struct Case {
    // Empty for a failure that is not an AuthError; the loop then builds an InvalidOperationError
    // in its place.
    std::optional<Code> code;
    const char* heard;
    const char* alertTitle;
    const char* alertMessage;
  };
  const Case cases[] = {
      {Code::Failure, "Error0", "Internal Error", "Something went wrong. Please try again later."},
      {Code::EmailAlreadyInUse, "Error0", "Email Already In Use",
       "The email registered under your Google account is already in use by a Zorvo account. Please use this email to "
       "login with Zorvo, then link your Google."},
      {Code::RequiresRecentLogin, "Error0", nullptr, nullptr},
      {Code::CredentialAlreadyInUse, "Error0", "Account Already Linked!",
       "This Google account is already linked to a different Zorvo account."},
      {Code::TooManyRequests, "Error0", "Hold On!",
       "You're making too many requests. Please wait a little before trying again."},
      {Code::ProviderAlreadyLinked, "Error0", "Account Already Linked!",
       "This Zorvo account is already linked to a different Google account."},
      {Code::WrongPassword, "Error1 12", nullptr, nullptr},
      {Code::AccountExistsWithDifferentCredentials, "Error1 6", nullptr, nullptr},
      // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a code with no name, as a newer server may send.
      {static_cast<Code>(17), "Error1 17", nullptr, nullptr},
      {std::nullopt, "Error0", "Oops!", "Something went wrong. Please try again later."},
  };
  // Set before the first case because the expected alert texts name the provider, as in "your
  // Google account".
  handler->ProviderName = "Google";
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.heard);
    const std::exception_ptr error = failure.code
                                         ? std::make_exception_ptr(AuthError(*failure.code, "refused"))
                                         : std::make_exception_ptr(InvalidOperationError("credential is invalid"));
    // The error arrives inside an AggregateError, so the handler has to look into it to find the
    // code.
    handler->HandleBackendError(std::make_exception_ptr(AggregateError({error})));
    EXPECT_THAT(Heard(), ElementsAre(failure.heard));
    if (!failure.alertTitle) {
      EXPECT_FALSE(app.Shown("Alert Panel"));
      continue;
    }
    ASSERT_TRUE(app.Shown(failure.alertTitle));
    EXPECT_TRUE(app.Shown(failure.alertMessage));
    app.Tap("Okay");
    // The alert must be gone before the next case, or a row that expects none would find this one.
    EXPECT_TRUE(app.WaitUntil([&] { return !app.Shown("Alert Panel"); }));
  }
  // Nine of the ten rows carry a code, and those nine are journalled in table order. The last row
  // has no AuthError and adds nothing.
  EXPECT_THAT(AuthErrorEvents(), ElementsAre(1, 8, 9, 10, 13, 15, 12, 6, 17));

  // A listener that throws ends its case; the player is not left waiting for an answer.
  CredentialHandler::OnAuthError1.Subscribe(listening, [](Code) { throw InvalidOperationError("a broken listener"); });
  handler->HandleBackendError(
      std::make_exception_ptr(AggregateError({std::make_exception_ptr(AuthError(Code::UserNotFound, "gone"))})));
  // The fixture's listener has written "Error1 14" before the second listener throws; the throw
  // then ends in Error0.
  EXPECT_THAT(Heard(), ElementsAre("Error1 14", "Error0"));
}

TEST_F(CredentialHandlerTest, CreatesAnEmailAccountAndSignsInToItAgainRememberingTheAddress) {
  handler->SignUp("nell@keltrum.example", kPassword);
  // Heard waits for the sign-up to finish, so taking it first makes sure that Uid returns the id
  // of the new account.
  const QStringList created = Heard();
  EXPECT_THAT(created, ElementsAre("TermsAgreed", "AuthComplete " + Uid()));
  EXPECT_TRUE(Auth::User().IsStandardAccount());
  EXPECT_EQ(CredentialHandler::LastEmailSignedIn(), "nell@keltrum.example");
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Email");

  // A wrong password is for the screen to say: no alert, no stored change.
  CredentialHandler::SetLastProviderNameSignedIn("");
  handler->Login("nell@keltrum.example", "Wrong#Pass1");
  EXPECT_THAT(Heard(), ElementsAre("Error1 12"));
  EXPECT_FALSE(app.Shown("Alert Panel"));
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "");

  handler->Login("nell@keltrum.example", kPassword);
  EXPECT_THAT(Heard(), ElementsAre("AuthComplete " + Uid()));
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Email");
  // One entry for the sign-up and one for the accepted login; the refused login adds none.
  EXPECT_THAT(AccountAuthEvents(), ElementsAre("Email", "Email"));
  for (const QString& line : app.ConsoleLines()) EXPECT_THAT(line.toStdString(), Not(HasSubstr(kPassword)));
}

TEST_F(CredentialHandlerTest, ACredentialRefusedAtTheCallEndsInTheStockAlertAndAnEvent) {
  handler->ProviderName = "Google";
  handler->HandleCredential(std::nullopt, "");
  EXPECT_THAT(Heard(), ElementsAre("Error0"));
  EXPECT_TRUE(app.Shown("Oops!"));
  app.Tap("Okay");

  ProviderCredential invalid = Google("subject", "gil@keltrum.example");
  // Secret and address are filled in, so this flag alone is the reason for the refusal.
  invalid.isValid = false;
  handler->LinkAccount(invalid, "Google");
  EXPECT_THAT(Heard(), ElementsAre("Error0"));
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Oops!"); }));
  EXPECT_TRUE(Auth::User().IsLimitedAccount());
}

// One account signs in with Google, links Apple, is refused a second link and then loses both
// providers in turn. Each step starts from what the one before left.
TEST_F(CredentialHandlerTest, LinksAndUnlinksAndRecomputesTheProviderToOfferNextTime) {
  handler->OnAuth(Google("gil-google", "gil@keltrum.example"), "Google", "gil@keltrum.example");
  EXPECT_THAT(Heard(), ElementsAre("AuthComplete " + Uid()));
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Google");

  handler->LinkAccount(ProviderCredential{"apple.com", "gil-apple", "gil@keltrum.example"}, "Apple");
  EXPECT_THAT(Heard(), ElementsAre("LinkComplete Apple"));
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Apple");

  // Another account's credential: the alert names the provider of the operation under way.
  const QString gil = Uid();
  handler->LinkAccount(ProviderCredential{"apple.com", "gil-apple", ""}, "Apple");
  EXPECT_THAT(Heard(), ElementsAre("Error0"));
  EXPECT_TRUE(app.Shown("This Zorvo account is already linked to a different Apple account."));
  app.Tap("Okay");

  // The provider is given by its id and reported by its name: "google.com" is heard as "Google".
  handler->UnlinkAccount(std::nullopt, "google.com");
  EXPECT_THAT(Heard(), ElementsAre("UnlinkComplete Google"));
  EXPECT_TRUE(app.WaitUntil([] { return CredentialHandler::LastProviderNameSignedIn().isEmpty(); }))
      << "Apple alone is no provider to continue with";
  EXPECT_EQ(Uid(), gil);

  // Without an address the account can only have been an e-mail one.
  handler->UnlinkAccount(std::nullopt, "apple.com");
  EXPECT_THAT(Heard(), ElementsAre("UnlinkComplete Apple"));
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Email");
  std::vector<QString> events;
  for (const Json& event : app.Journal("analytics")) {
    if (event["name"] == "account_link" || event["name"] == "account_unlink") {
      events.push_back(event["name"].get<QString>() + " " + event["parameters"]["provider"].get<QString>());
    }
  }
  // The refused second link leaves no account_link entry, so the journal holds one link and two
  // unlinks.
  EXPECT_THAT(events, ElementsAre("account_link Apple", "account_unlink Google", "account_unlink Apple"));
}

TEST_F(CredentialHandlerTest, ReauthenticatesWithACredentialOrACustomTokenButNeverAGuest) {
  handler->ReauthenticateUser(Google("gil-google", "gil@keltrum.example"), "Google");
  // No report is expected, and Heard fails without one, so the test steps on and looks at the list
  // directly.
  app.Step(30);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("ReauthenticateUser() => User is a limited account")));

  handler->OnAuth(Google("gil-google", "gil@keltrum.example"), "Google", "gil@keltrum.example");
  EXPECT_THAT(Heard(), ElementsAre("AuthComplete " + Uid()));
  handler->ReauthenticateUser(Google("gil-google", "gil@keltrum.example"), "Google");
  EXPECT_THAT(Heard(), ElementsAre("ReauthComplete"));
  handler->ReauthenticateUser(Google("someone-else", ""), "Google");
  EXPECT_THAT(Heard(), ElementsAre("Error1 22"));

  CredentialHandler::SetLastProviderNameSignedIn("");
  const QString token = app.Await(CredentialHandler::FetchCustomToken());
  // With true the login reports ReauthComplete instead of AuthComplete. It still stores the
  // provider name and journals an account_auth event, which the reauthentication with a credential
  // above does not.
  handler->LoginWithCustomToken(token, true, "Apple");
  EXPECT_THAT(Heard(), ElementsAre("ReauthComplete"));
  EXPECT_EQ(CredentialHandler::LastProviderNameSignedIn(), "Apple");
  EXPECT_EQ(CredentialHandler::LastEmailSignedIn(), "gil@keltrum.example");
  EXPECT_THAT(AccountAuthEvents(), ElementsAre("Google", "Apple"));
  // A custom token is enough to sign in with, so neither the journalled calls nor the console may
  // hold it.
  for (const Json& call : app.Journal("server_call")) EXPECT_THAT(call.dump(), Not(HasSubstr(token.toStdString())));
  for (const QString& line : app.ConsoleLines()) EXPECT_THAT(line.toStdString(), Not(HasSubstr(token.toStdString())));

  // An answer without the token has to raise a FormatError, so that no empty token is handed on to
  // a login.
  dynamic_cast<LocalFunctions&>(FunctionsService::Get()).GarbleNextAnswer("customAuthToken", {{"other", 1}});
  EXPECT_THAT([&] { app.Await(CredentialHandler::FetchCustomToken()); }, Fails<FormatError>("empty or null token"));
}

}  // namespace
