/*
 * Drives the account deletion from its last panel onwards against the local backend. The fixture
 * signs an account up and walks to the final button; the tests then replace a server answer, back
 * out, or sign the user out, and check where the player lands. The helpers must run in order, last
 * panel before code entry, and the first expects the details on screen, so a test can run the flow
 * again after an ending has led back there.
 */
#include "accounts/settings/AccountDeletionHandler.h"
#include "local/backend/LocalFunctions.h"
#include "roads/AccountRoad.h"

using namespace testing;

namespace {

constexpr auto kEmail = "ida@keltrum.example";

/// A signed-in account on the deletion's last panel.
class TheLastDeletionPanel : public AccountRoad {
 protected:
  void SetUp() override {
    AccountRoad::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignUp(kEmail));
    ASSERT_NO_FATAL_FAILURE(OpenAccount());
    ASSERT_NO_FATAL_FAILURE(ScrollTo("Account Details Button"));
    app.Tap("Account Details Button");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Account Button"); }));
    ToTheLastPanel();
  }

  /// From the details, through the first panels.
  void ToTheLastPanel() {
    app.Advance(0.5);
    app.Tap("Delete Account Button");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Continue Button"); }));
    app.Tap("Delete Continue Button");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Phrase Field"); }));
    // Read before the phrase is typed, so on a second walk in the same test this catches text kept
    // from the first.
    EXPECT_EQ(TextOf("Delete Phrase Field"), "") << "each start forgets the phrase";
    Fill(app, "Delete Phrase Field", "Delete-my-account");
    app.Tap("Delete Phrase Submit");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Forever Button"); }));
  }

  /// Up to the code entry, shown.
  void ToTheCodeEntry() {
    app.Tap("Delete Forever Button");
    Answer("You'll need to verify your Zorvo email! Please check ida@keltrum.example for a 6 digit code.", "Okay!");
    ASSERT_TRUE(app.WaitUntil([] { return IsShowing(UIController::View::Verification); }));
  }

  // Replaces the next answer of one named function with a JSON object that holds just the action.
  // The cast is to a reference, so a service other than the local one ends the test with
  // std::bad_cast.
  static void AnswerNext(const QString& function, const char* action) {
    dynamic_cast<LocalFunctions&>(FunctionsService::Get()).GarbleNextAnswer(function, {{"action", action}});
  }

  int Events(const std::string& name) const {
    return static_cast<int>(std::ranges::count_if(app.Journal("analytics"),
                                                  [&](const Json& event) { return event.value("name", "") == name; }));
  }

  // Checks the screen, the session and the backend in turn. The provider lookup by address has to
  // find something, which shows that the account still exists on the server and not just in the
  // local user object.
  void BackOnTheDetailsWithTheAccountAsItWas() {
    EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Delete Account Button"); }));
    EXPECT_TRUE(IsShowing(UIController::View::Account));
    EXPECT_FALSE(IsShowing(UIController::View::Verification));
    EXPECT_TRUE(Auth::User().IsStandardAccount());
    EXPECT_THAT(app.Await(Auth::FetchProvidersForEmailAsync(kEmail)), Not(IsEmpty()));
  }
};

TEST_F(TheLastDeletionPanel, ShowsAnAnswerThatNoFirstCallShouldGiveAsAnErrorWithItsCode) {
  struct Case {
    const char* action;
    const char* title;
  };
  // Each pass ends by walking to the last panel again, because the error has led back to the
  // details and the next answer needs the final button.
  for (const Case& answer : {Case{"codeWrongRetry", "Error Code: 21"}, Case{"somethingElse", "Error Code: 17"}}) {
    AnswerNext(AccountDeletionHandler::kDELETE_ACCOUNT_FUNC, answer.action);
    app.Tap("Delete Forever Button");
    Answer(answer.title, "Okay");
    BackOnTheDetailsWithTheAccountAsItWas();
    ToTheLastPanel();
  }
  // One failure event for each of the two answers; a count of 4 would mean that each was reported
  // twice.
  EXPECT_EQ(Events("account_delete_failed"), 2);
}

TEST_F(TheLastDeletionPanel, EndsEveryWayOutOfTheCodeEntryOnTheDetailsWithTheAccountAsItWas) {
  // Backing out.
  ToTheCodeEntry();
  app.Tap("Verification Back");
  BackOnTheDetailsWithTheAccountAsItWas();
  EXPECT_EQ(Events("account_delete_canceled"), 1);

  // An answer to the code that the deletion cannot act on.
  ToTheLastPanel();
  ToTheCodeEntry();
  // Set once the code entry is up, for the function that checks the code. The digits typed next
  // don't matter, as the answer to them is already fixed.
  AnswerNext(AccountDeletionHandler::kDELETE_VERIFICATION_FUNC, "unavailable");
  app.Type("123456");
  Answer("Error Code: 17", "Okay");
  BackOnTheDetailsWithTheAccountAsItWas();

  // Too many wrong codes.
  ToTheLastPanel();
  ToTheCodeEntry();
  AnswerNext(AccountDeletionHandler::kDELETE_VERIFICATION_FUNC, "retriesExhausted");
  app.Type("123456");
  Answer("You're attempting this too many times. Please try again later.", "Okay");
  BackOnTheDetailsWithTheAccountAsItWas();
}

}  // namespace

namespace {

TEST_F(TheLastDeletionPanel, BackWhileACodeIsCheckedWaitsForTheServersWord) {
  auto& link = dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link();
  ToTheCodeEntry();
  // The mail has to arrive before its code can be read, and the delay is added after that, so it
  // slows the check and not the mail.
  ASSERT_TRUE(app.WaitUntil([] { return !TheDevice().Mailbox().All().empty(); }, 10));
  const QString code = TheDevice().Mailbox().All().front().code;

  // Once the server has said the code was wrong, the player leaves as asked, with the account as it was.
  link.SetLatency(0.5);
  // Picks a code that is sure to be wrong: a mailed 000000 gives 111111, and any other code gives
  // 000000.
  app.Type(code == "000000" ? "111111" : "000000");
  app.Tap("Verification Back");
  // Checked at once, without waiting, while the delayed answer is still under way.
  EXPECT_TRUE(IsShowing(UIController::View::Verification)) << "the code view went before the answer came";
  BackOnTheDetailsWithTheAccountAsItWas();
  EXPECT_FALSE(app.Shown("Invalid Code"));

  link.SetLatency(0);
}

}  // namespace

namespace {

TEST_F(TheLastDeletionPanel, AnotherPlayerSigningInDuringTheCodeEntryFindsTheViewAtItsOverview) {
  ToTheCodeEntry();
  // The player went to the phone's mailbox for the code, and came back signed in as somebody else.
  app.Await(Auth::User().SignOutAsync());
  // Both conditions are needed, since the code view could still be showing while the dashboard is
  // already back.
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard() && !IsShowing(UIController::View::Verification); }, 20));
  ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Mail Notice"); }, 30));
  OpenAccount();
  EXPECT_FALSE(app.Shown("Delete Forever Button")) << "one tap from deleting the guest's account";
  // Signing out leaves a guest as the current user, so the reopened view has to show that user and
  // not the account whose deletion was begun.
  EXPECT_EQ(TextOf("Account Email"), "Guest");
}

}  // namespace
