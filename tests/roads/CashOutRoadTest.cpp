/*
 * Drives the cash-out view through the whole app and checks which screen the player is left on for
 * a given server answer. Most of the answers are scripted: a test signs up, queues the
 * configuration with AnswerConfig, opens the view from the dashboard's card, and queues the redeem
 * answer before it confirms the address. That order matters, because an answer has to be waiting
 * when its request leaves. Two tables cover the redeem answers and the configurations, one row to
 * a test; the other tests follow the guest's sign-in gate, the trimmed address, the reminder and
 * the survey.
 */
#include "accounts/Typing.h"
#include "accounts/signin/AuthHandler.h"
#include "cashout/CashOut.h"
#include "engine/time/Time.h"
#include "messaging/notifications/NotificationId.h"
#include "roads/AccountRoad.h"

namespace {

/// The whole app, a returning guest, and the cash-out view from the dashboard's card.
class CashOutRoad : public AccountRoad {
 protected:
  // False for either visibility while the view doesn't exist, so a check for NotVisible also
  // demands that the view is there.
  static bool ViewIs(UIView::Visibility visibility) {
    const UIView* view = ViewOf(UIController::View::CashOut);
    return view && view->GetVisibility() == visibility;
  }

  /// A guest has no cash-out card: the points panel after a game brings the view, as this does.
  void OpenCashOutAsGuest() {
    // The direct call to the controller passes over the dashboard's buttons, so the dashboard has
    // to be up before it.
    ASSERT_TRUE(app.WaitUntil([&] { return IsOnDashboard(); }));
    UIController::Instance()->ToCashOut();
    ASSERT_TRUE(app.WaitUntil([&] { return ViewIs(UIView::Visibility::Visible) && app.Shown("Sign In Gate"); }));
    app.Advance(0.5);
  }

  // Opens the view by whichever of the two card buttons shows, the available one first, and waits
  // until `page` shows and the set-up is over. `page` may be an item's name or a text on the
  // screen, such as "Oops". As the wait asserts, a caller that only opens the view has already
  // checked its screen.
  void OpenCashOut(const QString& page) {
    const auto card = [&] {
      return app.Shown("Cash Out Button")               ? "Cash Out Button"
             : app.Shown("Cash Out Unavailable Button") ? "Cash Out Unavailable Button"
                                                        : "";
    };
    // The lambda gives an empty string while neither button shows, so its first character tells
    // whether there is one to tap.
    ASSERT_TRUE(app.WaitUntil([&] { return IsOnDashboard() && *card() != 0; }));
    app.Tap(card());
    ASSERT_TRUE(app.WaitUntil([] { return ViewIs(UIView::Visibility::Visible); }));
    ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Cash Out Busy") && app.Shown(page); }))
        << page.toStdString() << " never showed";
    app.Advance(0.5);
  }

  // Insists on the account question, so it suits only a player whom the view still asks whether
  // the account is their own.
  void ToEmailStep() {
    app.Tap("Platform Tippet");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Currency Keltrum"); }));
    app.Tap("Currency Keltrum");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Own Account"); }));
    app.Tap("Own Account");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email Step"); }));
  }

  // Types into the field and confirms, which sends the redeem request, so its scripted answer must
  // be queued before this call. The field is not emptied first: the address is added to whatever
  // it already holds.
  void SubmitEmail(const QString& email) {
    QQuickItem* input = app.Shown("Cash Out Email");
    ASSERT_TRUE(input);
    app.Tap(input->mapToItem(Stage::Get(), input->boundingRect().center()));
    app.Type(email);
    app.Tap("Cash Out Submit");
    Answer("Cash Out Confirmation", "OK");
  }

  /// The same cash-out configuration for every fetch from now on, whoever makes it.
  void AnswerConfig(const Json& patch) {
    // The server's real answer is the base, so a test names only the fields it cares about.
    // merge_patch merges nested objects, replaces other values and removes a field that is patched
    // with null.
    Json answer = app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::CashoutConfigFunc)).Data;
    answer.merge_patch(patch);
    // Eight queued answers stand for "every fetch"; a test that makes the app fetch more often
    // needs a higher number here.
    for (int fetch = 0; fetch < 8; ++fetch) functions.AnswerNext(UserDataManager::CashoutConfigFunc, answer);
  }

  /// A new player who may cash out makes a platform cash-out to their own address and waits on its processing.
  void CashOutToProcessing(const QString& email) {
    SignUp(email);
    // Zero is the epoch, a next moment that already lies in the past; the reminder test below
    // depends on it.
    AnswerConfig({{"isCashoutAvailable", true}, {"unavailableCashoutCode", "NONE"}, {"nextCashoutAvailableAt", 0}});
    OpenCashOut("Platform Page");
    ToEmailStep();
    functions.AnswerNext(CashOut::RedeemLoyaltyPointsFunc, {{"action", "cashoutCreated"}});
    SubmitEmail(email);
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Processing Panel"); }));
    // Time for what follows the panel's appearance to happen before a test looks at the journal or
    // taps on.
    app.Advance(2);
  }
};

TEST_F(CashOutRoad, AGuestSignsInAtTheGateAndComesBackToTheFlow) {
  // The gate is for guests only, so the test means nothing if the profile starts with a full
  // account.
  ASSERT_TRUE(Auth::User().IsLimitedAccount());
  PlayGames(3);
  OpenCashOutAsGuest();
  EXPECT_TRUE(app.Shown("Step Account Current"));
  app.Screenshot("cashout-sign-in-gate");

  app.Tap("Cash Out Sign In");
  ASSERT_TRUE(app.WaitUntil([] { return IsShowing(UIController::View::Auth); }));
  // As the player does it, through the steps of the sign-in view.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email Button"); }));
  app.Advance(0.5);
  app.Tap("Email Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email Field"); }));
  app.Advance(0.5);
  Fill(app, "Email Field", "gate@keltrum.example");
  app.Tap("Email Continue");
  // The button alone is not enough: while the sign-in is busy, the step isn't ready for the
  // password.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Create Account Button") && !app.Shown("Sign-In Busy"); }));
  app.Advance(0.5);
  Fill(app, "Password Field", kPassword);
  app.Tap("Create Account Button");
  // The cash-out view has to come back by itself here; nothing in the test opens it again.
  ASSERT_TRUE(app.WaitUntil([&] { return ViewIs(UIView::Visibility::Visible) && app.Shown("Platform Page"); }, 20))
      << "the flow goes on after the sign-in";
  EXPECT_TRUE(Auth::User().IsStandardAccount());
  EXPECT_FALSE(app.Shown("Sign In Gate"));
  EXPECT_TRUE(app.Shown("Step Platform Current")) << "the steps move on with the flow";

  app.Tap("Cash Out Close");
  ASSERT_TRUE(app.WaitUntil([&] { return IsOnDashboard(); }));
  // The panel itself, not only its holder: the dashboard was switched off under the flow.
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Streak Panel"); }, 10)) << "the new account's streak panel";
}

// Leaving the sign-in without an account must not bring the cash-out view back, and must not keep
// it from being opened anew.
TEST_F(CashOutRoad, AGuestWhoLeavesTheSignInLeavesTheFlow) {
  PlayGames(1);
  OpenCashOutAsGuest();
  app.Tap("Cash Out Sign In");
  ASSERT_TRUE(app.WaitUntil([] { return IsShowing(UIController::View::Auth); }));
  app.Advance(1);
  AuthHandler::Instance()->ToDashboard();
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  // A second's grace, so that a view which came back late would be caught by the next check.
  app.Advance(1);
  EXPECT_TRUE(ViewIs(UIView::Visibility::NotVisible));
  // The waits inside this step are the last check: the view opens again, and on the sign-in gate.
  OpenCashOutAsGuest();
}

/// An answer of the server to a redeem request, and the screen that the player is left on.
struct Outcome {
  // Also the name of the test case and part of the screenshot's name, so it has to be unique in
  // the table and made of characters that gtest allows in names.
  const char* action;
  /// The name or text of what shows then.
  const char* shown;
  /// Whether the e-mail step stays under it.
  bool keepsEmailStep;
};

// gtest finds this by the argument's type and prints the action in failure messages in place of
// the struct's raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << outcome.action;
}

// CashOutRoad already is a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class ARedeemAnswer : public CashOutRoad, public testing::WithParamInterface<Outcome> {};

TEST_P(ARedeemAnswer, LeadsToItsScreen) {
  const Outcome& outcome = GetParam();
  SignUp("answers@keltrum.example");
  // A new account has too few points; the answers are what this table is about.
  AnswerConfig({{"isCashoutAvailable", true}, {"unavailableCashoutCode", "NONE"}});
  OpenCashOut("Platform Page");
  ToEmailStep();
  Json answer = {{"action", outcome.action}};
  // The comparison minds the case: "cashoutEmailVerification" and "invalidEmail" get the address,
  // "emailTooSoon" does not.
  if (QString(outcome.action).contains("Email")) answer["verifyEmail"] = "answers@keltrum.example";
  functions.AnswerNext(CashOut::RedeemLoyaltyPointsFunc, answer);
  SubmitEmail("answers@keltrum.example");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(outcome.shown); }, 10)) << outcome.shown;
  // Looked at again a second later, so a screen that only flashes up fails.
  app.Advance(1);
  EXPECT_TRUE(app.Shown(outcome.shown));
  // isVisible() of a Qt Quick item doesn't mind what lies on top, so the step counts as visible
  // under an alert. The item must exist, as the pointer is used unchecked.
  if (outcome.keepsEmailStep) EXPECT_TRUE(Find::Named("Email Step")->isVisible());
  EXPECT_FALSE(app.Shown("Cash Out Busy")) << "no answer leaves the wait up";
  app.Screenshot(QString("cashout-answer-") + outcome.action);
}

// The rows with true are messages that leave the player at the address to try again; the others
// move on to a panel or to an alert about a mail. Some rows share a text, such as the two that
// show "Verify Zorvo Email!", so the screen alone doesn't tell those answers apart.
INSTANTIATE_TEST_SUITE_P(
    , ARedeemAnswer,
    testing::Values(
        Outcome{"cashoutEmailVerification", "Verify Cash Out Email!", false},
        Outcome{"cashoutEmailConfirmation", "Confirm Cash Out Email!", false},
        Outcome{"zorvoEmailVerification", "Verify Zorvo Email!", false},
        Outcome{"zorvoEmailChangeVerification", "Verify Zorvo Email!", false},
        Outcome{"zorvoEmailChangeConfirmation", "Verify Old Zorvo Email!", false},
        Outcome{"countryVerification", "Country Panel", false}, Outcome{"cashoutCreated", "Processing Panel", false},
        Outcome{"belowMinimumPoints", "Not Enough Points Panel", false}, Outcome{"tooSoon", "Too Soon Panel", false},
        Outcome{"emailAlreadyUsed", "This email has reached the maximum number of Zorvo Accounts", true},
        Outcome{"emailAccountClosed", "This email has already been used with a prior account", true},
        Outcome{"emailTooSoon", "This email has been used within the past 7 days", true},
        Outcome{"invalidEmail", "Please enter a valid email address.", true},
        Outcome{"unavailable", "Something went wrong! Please try again later.", true},
        Outcome{"retriesExhausted", "Too Many Tries", true}, Outcome{"internalError", "Something Went Wrong", true},
        Outcome{"accountFrozen", "Something went wrong! Please try again later.", true}),
    [](const auto& outcome) { return std::string(outcome.param.action); });

/// A cash-out configuration, and the screen that a visit opens on.
struct Unavailability {
  // Names the test case once its hyphens are removed, and the screenshot as it stands.
  const char* name;
  Json patch;
  const char* shown;
  /// Part of a text on that screen, where it matters.
  const char* says = nullptr;
};

void PrintTo(const Unavailability& code, std::ostream* out) {
  *out << code.name;
}

// A TOO_SOON configuration whose last cash-out decides the screen: PENDING gives the processing
// panel, COMPLETE the complete panel until the player was notified, and the wait after that. The
// -1 is a mark that the test replaces with a real moment.
Json Waiting(const char* status, bool notified) {
  return {{"isCashoutAvailable", false},
          {"unavailableCashoutCode", "TOO_SOON"},
          // Half an hour from when the test runs.
          {"nextCashoutAvailableAt", -1},
          {"lastCashout",
           {{"status", status},
            {"userInAppNotified", notified},
            {"amountQrv", "3.00"},
            {"transferVia", "Tippet"},
            {"cryptoName", "Keltrum"},
            {"cashoutId", "c-9"},
            {"fundsSentAt", 1'700'000'000'000}}}};
}

// Sets just the two fields, so the rest of the configuration stays as the local server answered
// it.
Json Unavailable(const char* code) {
  return {{"isCashoutAvailable", false}, {"unavailableCashoutCode", code}};
}

class AnUnavailability : public CashOutRoad, public testing::WithParamInterface<Unavailability> {};

TEST_P(AnUnavailability, OpensTheViewOnItsScreen) {
  const Unavailability& code = GetParam();
  SignUp("codes@keltrum.example");
  // A copy, because the parameter is const and shared with the table.
  Json patch = code.patch;
  if (patch.value("nextCashoutAvailableAt", 0) == -1) {
    // Worked out here and not in the table, whose values are made when gtest registers the tests.
    // Thirty minutes are 1,800 seconds, sent as milliseconds since the epoch. Rows without the
    // field read as 0 above and stay untouched.
    patch["nextCashoutAvailableAt"] = Time::UtcNow().addSecs(qint64{30} * 60).toMSecsSinceEpoch();
  }
  AnswerConfig(patch);
  OpenCashOut(code.shown);
  EXPECT_FALSE(app.Shown("Cash Out Busy"));
  if (code.says) {
    // Looks for a part of a text, as "5000 Zorvo Points" may stand within a longer sentence. An
    // item without a text property yields an empty string, which contains none of the sought
    // words.
    const QList<QQuickItem*> shown = Find::Everything();
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const QQuickItem* item) {
      return item->isVisible() && item->property("text").toString().contains(code.says);
    })) << code.says;
  }
  app.Screenshot(QString("cashout-code-") + code.name);
}

// The codes come in two spellings, and "BELOW_MINIMUM_POINTS" and "belowMinimumPoints" must open
// the same panel. NONE together with isCashoutAvailable false is a contradiction and gets the
// message to try later, whereas with true it opens the platforms. gtest allows no hyphens in
// names, so "pending-lightning" becomes "pendinglightning".
INSTANTIATE_TEST_SUITE_P(
    , AnUnavailability,
    testing::Values(
        Unavailability{"below-minimum",
                       {{"isCashoutAvailable", false},
                        {"unavailableCashoutCode", "BELOW_MINIMUM_POINTS"},
                        {"minRequiredPoints", 5000}},
                       "Not Enough Points Panel",
                       "5000 Zorvo Points"},
        Unavailability{"pending", Waiting("PENDING", false), "Processing Panel"},
        Unavailability{"pending-lightning", Waiting("PENDING_LIGHTNING", false), "Pending Lightning Panel"},
        Unavailability{"complete", Waiting("COMPLETE", false), "Complete Panel"},
        Unavailability{"waiting", Waiting("COMPLETE", true), "Too Soon Panel"},
        Unavailability{"no-auth", {{"isCashoutAvailable", false}, {"unavailableCashoutCode", "NO_AUTH"}}, "Oops"},
        Unavailability{"none", Unavailable("NONE"), "Please try again later."},
        Unavailability{"below-minimum-action", Unavailable("belowMinimumPoints"), "Not Enough Points Panel"},
        Unavailability{"too-soon-action", Unavailable("tooSoon"), "Too Soon Panel"},
        Unavailability{"email-too-soon", Unavailable("emailTooSoon"), "Please try again later."},
        Unavailability{"email-already-used", Unavailable("emailAlreadyUsed"), "Platform Page"},
        Unavailability{"email-account-closed", Unavailable("emailAccountClosed"), "Please try again later."},
        Unavailability{"unknown",
                       {{"isCashoutAvailable", false}, {"unavailableCashoutCode", "ACCOUNT_FROZEN"}},
                       "Unavailable Panel"}),
    [](const auto& code) { return QString(code.param.name).remove('-').toStdString(); });

TEST_F(CashOutRoad, TheBlankThatAKeyboardLeavesAfterTheAddressIsNoChangeOfAddress) {
  SignUp("trail@keltrum.example");
  // The last cash-out went to the very address that is typed below, so a difference could come
  // only from the blanks.
  AnswerConfig({{"isCashoutAvailable", true},
                {"unavailableCashoutCode", "NONE"},
                {"lastCashout",
                 {{"status", "COMPLETE"}, {"userInAppNotified", true}, {"cashoutEmail", "trail@keltrum.example"}}}});
  OpenCashOut("Platform Page");
  ToEmailStep();
  functions.AnswerNext(CashOut::RedeemLoyaltyPointsFunc, {{"action", "cashoutCreated"}});
  // The ordinary confirmation, not the question about an old and a new address.
  SubmitEmail(" trail@keltrum.example ");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Processing Panel"); }));
  // The configuration fetches are among the answered requests too; only the redeem request carries
  // transferVia. The iterator is compared with end() from another call, so Answered() has to hand
  // out the same container each time.
  const auto request =
      std::ranges::find_if(functions.Answered(), [](const Json& call) { return call.contains("transferVia"); });
  ASSERT_NE(request, functions.Answered().end());
  // The blanks must be gone from the request as well, not just ignored in the comparison on the
  // screen.
  EXPECT_EQ((*request)["email"], "trail@keltrum.example");
}

TEST_F(CashOutRoad, ACashOutWhoseNextMomentIsNotAheadLeavesNoReminder) {
  // The server names the epoch as the next moment, as when it knows none.
  ASSERT_NO_FATAL_FAILURE(CashOutToProcessing("reminder@keltrum.example"));
  // Contains compares whole entries, so this object has to hold exactly the fields that the
  // journal writes for a scheduled notification; an extra or absent one would never match.
  const Json reminder = {{"kind", "device"},
                         {"notification", "scheduled"},
                         {"identifier", static_cast<int>(NotificationId::CashOutAvailable)}};
  EXPECT_THAT(app.Journal("device"), testing::Not(testing::Contains(reminder)))
      << "a reminder now would say the cash-out just made is possible";
}

TEST_F(CashOutRoad, TheSurveyFollowsACashOutWhenItIsSwitchedOn) {
  ASSERT_NO_FATAL_FAILURE(CashOutToProcessing("survey@keltrum.example"));
  app.Screenshot("cashout-processing");
  // Queued before the survey is sent, so that the feedback request finds its answer.
  functions.AnswerNext("recordFeedback", {{"status", "OK"}});
  app.Tap("Processing Done");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Opinion Survey"); }));
  // Sent without a rating, the survey must stay open; the pause gives it time to close if it were
  // going to.
  app.Tap("Survey Submit");
  app.Advance(0.6);
  EXPECT_TRUE(app.Shown("Opinion Survey")) << "no rating yet";
  // Two ratings in a row: the later one replaces the first, so five stars are sent, not three.
  app.Tap("Emoji 3");
  app.Tap("Emoji 5");
  app.Screenshot("cashout-survey");
  app.Tap("Survey Submit");
  ASSERT_TRUE(app.WaitUntil([this] { return IsOnDashboard(); }));
  // The newest answered request has to be the feedback, so nothing that calls the server may be
  // added between the submit and this line.
  const Json feedback = functions.Answered().back();
  EXPECT_EQ(feedback["stars"], 5);
  EXPECT_EQ(feedback["text"], "");
}

}  // namespace
