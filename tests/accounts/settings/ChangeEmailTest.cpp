/*
 * Covers the change of an account's e-mail address, from reading the server's answers to the panel
 * that acts on them. The first test feeds JSON straight to the response type; the others use the
 * open panel of a signed-up account, with the local backend answering. A change passes through a
 * confirmation, a request and a mailed code, and the request and the code go to the same server
 * function, so the moment at which an answer is replaced decides which of the two steps it hits.
 */
#include "accounts/settings/ChangeEmail.h"
#include "accounts/settings/ChangeEmailServerResponse.h"
#include "local/backend/LocalFunctions.h"
#include "local/server/ServerHarness.h"
#include "roads/AccountRoad.h"

using namespace testing;

namespace {

using Code = ChangeEmail::ChangeEmailResponseCode;

constexpr auto kEmail = "noor@keltrum.example";
constexpr auto kChangeEmail = "zorvosdk-changeZorvoEmail";

struct Action {
  const char* action;
  Code code;
  bool isSuccess;
};

// Pairs each action text with its code and with whether it counts as success. The last row repeats
// an action in capitals, so the reading must ignore case.
TEST(ChangeEmailServerResponse, ReadsEveryActionOfTheServerAndOnlyTheCodeAsksAndTheConfirmationSucceed) {
  for (const Action& expected :
       {Action{"zorvoEmailChangeConfirmation", Code::NewEmailVerification, true},
        Action{"zorvoEmailChangeVerification", Code::CurrentEmailVerification, true},
        Action{"codeWrongRetry", Code::WrongCodeRetry, false},
        Action{"retriesExhausted", Code::RetriesExhausted, false}, Action{"invalidEmail", Code::InvalidEmail, false},
        Action{"unavailable", Code::Unavailable, false}, Action{"internalError", Code::InternalError, false},
        Action{"emailChangeConfirmed", Code::EmailChangedSuccessfully, true},
        Action{"emailAlreadyTaken", Code::EmailAlreadyTaken, false},
        Action{"EMAILALREADYTAKEN", Code::EmailAlreadyTaken, false}}) {
    ChangeEmail::ServerResponse answer;
    // The token is given as a number on purpose: 7 is not text, so the result must hold an empty
    // token and still count as readable.
    answer.Initialize({Json{{"action", expected.action}, {"verifyEmail", "to@keltrum.example"}, {"authToken", 7}}});
    EXPECT_EQ(answer.ResponseCode(), expected.code) << expected.action;
    EXPECT_EQ(answer.Success(), expected.isSuccess) << expected.action;
    if (!expected.isSuccess) continue;
    EXPECT_EQ(answer.Result().VerifyEmail, "to@keltrum.example");
    EXPECT_EQ(answer.Result().AuthToken, "") << "a token that is no text is none";
  }
  // Three ways to be unreadable: no action at all, an action this response does not know, and an
  // action that is not text. Each must throw and not fall back to some code.
  for (const Json& unreadable : {Json{{"verifyEmail", "x"}}, Json{{"action", "accountDeleted"}}, Json{{"action", 3}}}) {
    ChangeEmail::ServerResponse answer;
    EXPECT_ANY_THROW(answer.Initialize({unreadable})) << unreadable.dump();
  }
}

/// The e-mail panel of a signed-in account, open.
class TheEmailPanel : public AccountRoad {
 protected:
  void SetUp() override {
    AccountRoad::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignUp(kEmail));
    ASSERT_NO_FATAL_FAILURE(OpenAccount());
    app.Tap("Change Email Button");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("New Email Field"); }));
  }

  // Dereferences the found component directly, so it may be called only while the panel exists.
  ChangeEmail& Panel() const { return *Find::OfType<ChangeEmail>(); }

  // Counts the calls recorded in the journal since the test began, whatever their answer, so 0
  // means that no request was sent.
  int ChangeCalls() const {
    return static_cast<int>(std::ranges::count_if(
        app.Journal("server_call"), [](const Json& call) { return call.value("function", "") == kChangeEmail; }));
  }
};

TEST_F(TheEmailPanel, RefusesAnEmptyOrMalformedAddressAndShowsWhatTheServerRefusesInPlace) {
  struct Refusal {
    QString typed;
    const char* message;
  };
  // A second client on the same server registers the address that the panel is later refused,
  // without touching the session under test.
  ServerHarness elsewhere;
  elsewhere.UseServerAt(dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link().Server());
  elsewhere.NewStandard("taken@keltrum.example");
  for (const Refusal& refusal :
       {Refusal{"", "Email required"}, Refusal{"noor@", "Invalid Email"}, Refusal{kEmail, "Invalid Email"},
        Refusal{"TAKEN@keltrum.example", "That email is already being used by a different account."}}) {
    // The rows go from an empty field to an address that another account holds. That one is typed
    // partly in capitals though registered in small letters, so it must be matched without regard
    // to case.
    Fill(app, "New Email Field", refusal.typed);
    app.Tap("Change Email Submit");
    // Not every refusal has to pass the confirmation. It is tapped if it shows up within the short
    // wait, which lets one loop serve both kinds.
    if (app.WaitUntil([&] { return app.Shown("Confirm"); }, 1)) app.Tap("Confirm");
    EXPECT_TRUE(app.WaitUntil([&] { return TextOf("Change Email Error") == refusal.message; }))
        << refusal.typed.toStdString() << ": " << TextOf("Change Email Error").toStdString();
  }
  app.Screenshot("account-email-refused");
  // After a refusal the button has to accept taps again, or the player could not correct the
  // address.
  EXPECT_TRUE(qobject_cast<AbstractButton*>(app.Shown("Change Email Submit"))->IsInteractable());
  EXPECT_EQ(Auth::User().Email(), kEmail);
}

TEST_F(TheEmailPanel, GoesOnAfterItsOwnReauthenticationAloneAndChecksThePasswordFirst) {
  Fill(app, "New Email Field", "noor.new@keltrum.example");
  // Another screen's re-authentication confirms nothing here.
  CredentialHandler::OnReauthComplete.Raise();
  app.Advance(3);
  // The raised event is shared by all listeners, so the panel has to know whether it asked for the
  // sign-in itself. An address is already typed in, so a wrong reaction would have something to
  // send.
  EXPECT_EQ(ChangeCalls(), 0);

  // Starts the panel's own re-authentication directly; from here on a completed sign-in does
  // belong to it.
  Panel().GetCredentialAsync();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Reauth Password Field"); }));
  EXPECT_FALSE(app.Shown("Continue with Google")) << "the account has no Google sign-in";
  EXPECT_FALSE(app.Shown("Continue with Apple"));
  app.Advance(0.5);
  app.Screenshot("account-email-reauth");
  // The rows reach further each time: nothing typed, then five characters where six are the
  // minimum, then a text that is long enough but is not the password.
  for (const auto& [typed, message] :
       {std::pair{"", "Password is required"}, std::pair{"12345", "Minimum length of 6 characters"},
        std::pair{"not the password", "Wrong Password."}}) {
    Fill(app, "Reauth Password Field", typed);
    app.PressKey(Qt::Key_Return);
    EXPECT_TRUE(app.WaitUntil([&] { return app.Shown(message); })) << message;
    // Checked after each row, as a refused password must not let the change through.
    EXPECT_EQ(ChangeCalls(), 0);
  }
  Fill(app, "Reauth Password Field", kPassword);
  app.PressKey(Qt::Key_Return);
  EXPECT_TRUE(app.WaitUntil([&] { return ChangeCalls() == 1; }, 5)) << "the change goes on once signed in again";
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Verify New Email"); }));
  EXPECT_FALSE(app.ConsoleLines().join('\n').contains(kPassword)) << "the password reached the log";
}

// The local server closes no account and refuses no request as too many, so these codes are raised as a real
// service would forward them.
TEST_F(TheEmailPanel, ShowsEachForwardedSignInErrorInPlaceAndAnyOtherInAnAlertWithItsNumber) {
  using enum AuthError::AuthErrorCode;
  // The message is read right after the event is raised, with no waiting, so the panel has to set
  // it within the handler.
  for (const auto& [code, message] :
       {std::pair{UserDisabled, "The account associated with this email is closed."},
        std::pair{AccountExistsWithDifferentCredentials, "That email is already being used by a different account."},
        std::pair{InvalidEmail, "Invalid Email"}, std::pair{WrongPassword, "Wrong Password."},
        std::pair{UserNotFound, "Invalid Email."},
        std::pair{UserMismatch, "That account is not associated with this Zorvo account."},
        std::pair{MissingPassword, "Password is required"}}) {
    CredentialHandler::OnAuthError1.Raise(code);
    EXPECT_EQ(TextOf("Change Email Error"), message) << EnumName(code).toStdString();
  }
  // A code without a message of its own must not vanish: it goes to an alert that carries its
  // number, and the panel stays usable.
  CredentialHandler::OnAuthError1.Raise(ProviderAlreadyLinked);
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Error Code: 15"); }));
  EXPECT_TRUE(qobject_cast<AbstractButton*>(app.Shown("Change Email Submit"))->IsInteractable());
}

TEST_F(TheEmailPanel, AnUnexpectedAnswerToACodeClosesTheCodeViewAndLeavesThePanelReadyForAnotherTry) {
  Fill(app, "New Email Field", "noor.new@keltrum.example");
  app.Tap("Change Email Submit");
  Answer("Confirm your Email", "Confirm");
  Answer("Please check noor.new@keltrum.example for a 6 digit code to confirm your change.", "Okay");
  // Set after the first request has been answered. The typed code goes to the same function, so
  // set any earlier this would have replaced the answer to the address instead.
  dynamic_cast<LocalFunctions&>(FunctionsService::Get()).GarbleNextAnswer(kChangeEmail, {{"action", "invalidEmail"}});
  app.Type("123456");
  Answer("Something went wrong. Please try again later.", "Okay");
  EXPECT_TRUE(IsShowing(UIController::View::Account));
  EXPECT_FALSE(IsShowing(UIController::View::Verification));
  // The typed address is still in the field, which is why the second try below submits without
  // filling it again.
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Change Email Submit"); }));
  EXPECT_EQ(Auth::User().Email(), kEmail);

  // A wrong code keeps the code view open for another one.
  app.Tap("Change Email Submit");
  Answer("Confirm your Email", "Confirm");
  Answer("Please check noor.new@keltrum.example for a 6 digit code to confirm your change.", "Okay");
  // The first try has already left a mail, so the second one must be awaited before the last entry
  // is the code now in force.
  ASSERT_TRUE(app.WaitUntil([] { return TheDevice().Mailbox().All().size() == 2; }, 10));
  QString wrong = TheDevice().Mailbox().All().back().code;
  // Changes one digit so that the code is surely wrong: 482913 becomes 182913, and 182913 becomes
  // 282913.
  wrong[0] = wrong[0] == '1' ? '2' : '1';
  app.Type(wrong);
  Answer("The code is either invalid or expired. Please try again.", "Try Again");
  EXPECT_TRUE(IsShowing(UIController::View::Verification));
}

}  // namespace
