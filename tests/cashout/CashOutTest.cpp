/*
 * Checks the cash-out texts with direct calls, and the cash-out screens by playing whole visits in
 * a running app. A screen test queues the server's answers first, then opens the view, taps items
 * by object name and waits for the panel that should follow. An answer has to be queued before the
 * tap that sends its request. Results are read from the items on screen, from the requests that
 * were sent and from the static state of CashOut.
 */
#include "cashout/CashOutApp.h"
#include "cashout/CashOutUI.h"
#include "engine/time/Time.h"
#include "platform/FunctionsError.h"
#include "shell/alerts/Alert.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

TEST(CashOutTexts, PlatformLabelsAndProposedAddresses) {
  // Only the first name changes: the one in capitals gets a lower-case label, while "Lightning"
  // keeps its spelling. The platform list test below relies on this when it looks for the label
  // "coinbase".
  EXPECT_EQ(CashOut::PlatformLabel("COINBASE"), "coinbase");
  EXPECT_EQ(CashOut::PlatformLabel("Lightning"), "Lightning");
  EXPECT_EQ(CashOut::GetUserEmail("ana@keltrum.example"), "ana@keltrum.example");
  EXPECT_EQ(CashOut::GetUserEmail("x1y2@privaterelay.appleid.com"), "") << "an address that forwards is never proposed";
  // An address that cannot be proposed comes back as an empty string, not as an error, so the
  // email field simply starts empty.
  EXPECT_EQ(CashOut::GetUserEmail("no-at-sign"), "");
}

TEST(CashOutTexts, MailAddresses) {
  // The check is lenient: a domain needs no dot, a display name may stand before an address in
  // angle brackets, and spaces around the address are accepted.
  for (const char* valid : {"ana@keltrum.example", "a@b", "Ana Lima <ana@keltrum.example>", " ana@keltrum.example "}) {
    EXPECT_TRUE(CashOut::IsMailAddress(valid)) << valid;
  }
  // Refused are an empty text, a missing part on either side of the at sign, a space inside the
  // bare address, a doubled at sign, a dot at the end and a bracket that is not closed.
  for (const char* invalid : {"", "ana", "ana@", "@keltrum.example", "ana lima@keltrum.example", "ana@@keltrum.example",
                              "ana@keltrum.example.", "<ana@keltrum.example"}) {
    EXPECT_FALSE(CashOut::IsMailAddress(invalid)) << invalid;
  }
}

TEST(CashOutTexts, TheCountdownShowsThePartsThatAreNotZero) {
  const struct {
    qint64 seconds;
    // Days, hours and minutes each end with a space, and a part that is zero is left out. Seconds
    // appear only below one minute: 3 * 3600 + 59 gives "3h " and drops the 59, while 12 gives
    // "12s". Zero still gives "0s", so the text is not empty.
    const char* text;
  } cases[] = {{86400 + 5 * 60 + 12, "1d 5min "},     {12, "12s"}, {3 * 3600 + 59, "3h "}, {60, "1min "}, {0, "0s"},
               {2 * 86400 + 3600 + 61, "2d 1h 1min "}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CashOut::CountdownOf(seconds).Text(), text) << seconds;
}

// Each test gets its own CashOutApp, built before the test body and destroyed after it, so queued
// answers held there do not reach the next test.
class CashOutView : public testing::Test, public CashOutApp {};

TEST_F(CashOutView, AListOfPlatformsThatGrowsShowsEachPlatformOnce) {
  Open();
  // Collects the platform buttons in scene order. The page that holds them shares the "Platform "
  // prefix and has to be left out by name.
  const auto shownPlatforms = [] {
    QStringList names;
    for (const QQuickItem* item : Find::Everything()) {
      if (item->objectName().startsWith("Platform ") && item->objectName() != "Platform Page") {
        names << item->objectName();
      }
    }
    return names;
  };
  EXPECT_THAT(shownPlatforms(), ElementsAre("Platform Tippet", "Platform Lightning"));

  // The patch names Tippet again and adds one platform. Tippet must not get a second button, and
  // Lightning, which the patch does not mention, must keep its own.
  dashboard.PatchNextAnswer(UserDataManager::CashoutConfigFunc,
                            Json::parse(R"({"platforms": {"tippet": {"name": "Tippet", "currencies": ["qrv"]},
                                    "coinbase": {"name": "COINBASE", "currencies": ["qrv"]}}})"));
  CashOut::Instance()->RefreshUI();
  ASSERT_TRUE(app.WaitUntil([&] { return shownPlatforms().size() == 3; }));
  // Half a second more passes after the third button appears, so that a duplicate added late would
  // still be caught by the exact comparison below.
  app.Advance(0.5);
  EXPECT_THAT(shownPlatforms(), ElementsAre("Platform Tippet", "Platform Lightning", "Platform COINBASE"));
  EXPECT_TRUE(app.Shown("coinbase")) << "the new button is labelled with its own platform";
  app.Screenshot("cashout-platforms");
}

TEST_F(CashOutView, TheRequestHoldsTheAddressInLowerCaseAndTheChoiceAndNothingElse) {
  Open();
  app.Screenshot("cashout-platform-page");
  app.Tap("Platform Tippet");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Currency Keltrum"); }));
  app.Screenshot("cashout-currency-page");
  app.Tap("Currency Keltrum");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Account Question"); })) << "no cash-out on this platform yet";
  app.Advance(0.5);
  app.Screenshot("cashout-account-question");
  app.Tap("New Account");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email Step"); }));
  EXPECT_EQ(TextOf("Cash Out Email"), kEmail) << "a new account proposes the sign-in address";
  app.Screenshot("cashout-email-step");

  functions.AnswerNext(CashOut::RedeemLoyaltyPointsFunc, {{"action", "tooSoon"}});
  // Typed with capitals on purpose: the request checked below must carry the same address in lower
  // case.
  Submit("Ana.Lima@Keltrum.example");
  ASSERT_TRUE(app.WaitUntil([&] { return RedeemRequests().size() == 1; }));
  const Json request = RedeemRequests().front();
  EXPECT_EQ(request["email"], "ana.lima@keltrum.example");
  EXPECT_EQ(request["currency"], "QRV");
  EXPECT_EQ(request["transferVia"], "TIPPET");
  // These fields describe a wallet, and a Tippet request must leave them out altogether instead of
  // sending them empty.
  for (const char* walletField : {"walletId", "recentlyInstalled", "promoted", "recommended"}) {
    EXPECT_FALSE(request.contains(walletField)) << walletField;
  }
  const auto events = app.Journal("analytics");
  // Other events may be in the journal too, so one match is enough. The tap on "New Account" is
  // what makes owns_coinbase_acc 0.
  EXPECT_TRUE(std::ranges::any_of(events, [](const Json& event) {
    return event["name"] == "cashout_first_choice" && event["parameters"]["owns_coinbase_acc"] == 0;
  }));
}

TEST_F(CashOutView, AnAddressThatDiffersFromTheLastOneAsksForBoth) {
  // lastCashoutEmails has an entry for tippet. That entry makes the platform count as used before,
  // so the account question is skipped and the old address is filled in.
  const Json last = dashboard.ServerAnswer(
      UserDataManager::CashoutConfigFunc,
      Json::parse(R"({"lastCashout": {"cashoutEmail": "ana@keltrum.example", "status": "COMPLETE",
                                      "userInAppNotified": true, "transferVia": "Tippet"},
                      "lastCashoutEmails": {"tippet": "ana@keltrum.example"}})"));
  // Several copies are queued because the configuration can be fetched more than once, and each
  // fetch takes one answer.
  for (int fetch = 0; fetch < 4; ++fetch) functions.AnswerNext(UserDataManager::CashoutConfigFunc, last);
  Open();
  app.Tap("Platform Tippet");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Currency Keltrum"); }));
  app.Tap("Currency Keltrum");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email Step"); })) << "a platform used before skips the question";
  EXPECT_EQ(TextOf("Cash Out Email"), "ana@keltrum.example");

  // Differs from the last address only by its capital A, which is enough to ask for confirmation,
  // although the request then carries the lower-case form.
  TypeEmail("Ana@keltrum.example");
  app.Tap("Cash Out Submit");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Please Confirm Cash Out Email"); }));
  app.Screenshot("cashout-confirm-new-email");
  functions.AnswerNext(CashOut::RedeemLoyaltyPointsFunc, {{"action", "emailTooSoon"}});
  app.Advance(0.4);
  app.Tap("YES");
  // The error line is empty until the refusal arrives, so text in it marks the end of the request.
  ASSERT_TRUE(app.WaitUntil([&] { return !TextOf("Cash Out Email Error").isEmpty(); }));
  EXPECT_EQ(RedeemRequests().front()["email"], "ana@keltrum.example");
  EXPECT_EQ(TextOf("Cash Out Email Error"), "This email has been used within the past 7 days");
  EXPECT_TRUE(app.Shown("Email Step")) << "the unavailable screen does not hide the error line";
  EXPECT_FALSE(app.Shown("Cash Out Busy"));
}

TEST_F(CashOutView, BackFromARefusedAddressLeadsToTheAccountQuestion) {
  Open();
  ToEmailStep();
  functions.AnswerNext(CashOut::RedeemLoyaltyPointsFunc, {{"action", "emailAccountClosed"}});
  Submit(kEmail);
  ASSERT_TRUE(app.WaitUntil([&] { return !TextOf("Cash Out Email Error").isEmpty(); }));
  app.Tap("Cash Out Back");
  // Gives the unavailable panel a full second to appear, so that its absence below means
  // something.
  app.Advance(1);
  EXPECT_FALSE(app.Shown("Unavailable Panel")) << "another address or platform may still be tried";
  EXPECT_TRUE(app.Shown("Account Question"));
}

TEST_F(CashOutView, AnInvalidAddressIsRefusedWithThePlatformsName) {
  Open();
  ToEmailStep();
  // Two checks follow each other: without an at sign the button stays disabled, and "ana@" enables
  // it but is refused on the tap, before a request is sent.
  TypeEmail("ana");
  EXPECT_TRUE(app.Shown("Cash Out Submit Disabled")) << "no at sign yet";
  TypeEmail("ana@");
  app.Tap("Cash Out Submit");
  EXPECT_EQ(TextOf("Cash Out Email Error"), "Please enter a valid Tippet email address.");
  EXPECT_THAT(RedeemRequests(), SizeIs(0));
  app.Screenshot("cashout-email-error");
}

TEST_F(CashOutView, ConfirmingTwiceSendsOneRequest) {
  Open();
  ToEmailStep();
  // The first request is held open, so the second confirmation arrives while it is still running.
  // Two answers are queued so that a wrongly sent second request would be answered and counted.
  functions.HoldNext(CashOut::RedeemLoyaltyPointsFunc);
  functions.AnswerNext(CashOut::RedeemLoyaltyPointsFunc, {{"action", "tooSoon"}});
  functions.AnswerNext(CashOut::RedeemLoyaltyPointsFunc, {{"action", "tooSoon"}});
  Submit(kEmail);
  ASSERT_TRUE(app.WaitUntil([&] { return functions.Waiting() == 1; }));
  // Raises the confirmation event directly, as a second tap would, and the three frames after it
  // give another request time to go out.
  CashOutUI::OnConfirmCashout.Raise();
  app.Step(3);
  functions.Release();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Too Soon Panel"); }));
  EXPECT_THAT(RedeemRequests(), SizeIs(1));
}

TEST_F(CashOutView, ALaterVisitCountsDownAgain) {
  // The time is taken anew for each answer. The 30 extra seconds keep the countdown at "5min "
  // while the test runs: 330 seconds and 301 seconds both show it.
  const auto waitingAnswer = [&] {
    return dashboard.ServerAnswer(UserDataManager::CashoutConfigFunc,
                                  {{"isCashoutAvailable", false},
                                   {"unavailableCashoutCode", "TOO_SOON"},
                                   {"nextCashoutAvailableAt", Time::UtcNow().addSecs(5 * 60 + 30).toMSecsSinceEpoch()},
                                   {"lastCashout",
                                    {{"status", "COMPLETE"},
                                     {"userInAppNotified", true},
                                     {"amountQrv", "3.00"},
                                     {"transferVia", "Tippet"},
                                     {"cashoutId", "c-1"},
                                     {"fundsSentAt", 1'700'000'000'000}}}});
  };
  // Every fetch of both visits, whoever makes it, gets this answer.
  for (int fetch = 0; fetch < 24; ++fetch) functions.AnswerNext(UserDataManager::CashoutConfigFunc, waitingAnswer());
  Open("Too Soon Panel");
  EXPECT_EQ(TextOf("Last Cash Out Amount"), "3.00 QRV");
  EXPECT_EQ(TextOf("Cash Out Countdown"), "5min ");
  app.Screenshot("cashout-too-soon");
  app.Tap("Too Soon Done");
  ASSERT_TRUE(app.WaitUntil([] { return CashOutApp::ViewIs(UIView::Visibility::NotVisible); }));

  EXPECT_TRUE(CashOut::Instance()->IsComplete) << "leaving stops the countdown";

  // The dashboard shows one button or the other depending on whether a cash-out is available, so
  // the test taps whichever is there.
  app.Tap(app.Shown("Cash Out Button") ? "Cash Out Button" : "Cash Out Unavailable Button");
  ASSERT_TRUE(app.WaitUntil([] { return CashOutApp::ViewIs(UIView::Visibility::Visible); }));
  EXPECT_FALSE(CashOut::Instance()->IsComplete) << "a later visit counts down again";
}

TEST_F(CashOutView, ClosingTheCompletionTellsTheServerTwiceAndThenCountsDown) {
  // userInAppNotified is false here, which opens the completion panel. With true, as in the test
  // before, the same kind of answer opens the countdown at once.
  const Json complete =
      dashboard.ServerAnswer(UserDataManager::CashoutConfigFunc,
                             {{"isCashoutAvailable", false},
                              {"unavailableCashoutCode", "TOO_SOON"},
                              {"nextCashoutAvailableAt", Time::UtcNow().addSecs(qint64{2} * 3600).toMSecsSinceEpoch()},
                              {"lastCashout",
                               {{"status", "COMPLETE"},
                                {"userInAppNotified", false},
                                {"cryptoAmount", "0.25"},
                                {"cryptoSymbol", "QRV"},
                                {"cashoutEmail", "<b>ana</b>@keltrum.example"},
                                {"transferVia", "Tippet"},
                                {"cashoutId", "c-77"},
                                {"fundsSentAt", 1'700'000'000'000}}}});
  // Later fetches still say that the player was not notified, even after the notification was
  // sent. The app itself has to remember that the completion was closed.
  for (int fetch = 0; fetch < 8; ++fetch) functions.AnswerNext(UserDataManager::CashoutConfigFunc, complete);
  Open("Complete Panel");
  EXPECT_EQ(TextOf("Complete Amount"), "0.25 QRV");
  EXPECT_THAT(TextOf("Complete Body").toStdString(), testing::HasSubstr("&lt;b&gt;ana&lt;/b&gt;@keltrum.example"))
      << "the address is escaped";
  EXPECT_THAT(app.Speaker().heard, testing::Contains("onCashOutComplete"));
  app.Screenshot("cashout-complete");

  // Remembers how many calls were answered so far, so that the two notifications can be found at
  // the next two positions. The first names the cash-out, the second carries no id.
  const auto before = functions.Answered().size();
  functions.AnswerNext(CashOut::CashOutNotifyFunc, {{"status", "OK"}});
  functions.AnswerNext(CashOut::CashOutNotifyFunc, {{"status", "OK"}});
  app.Tap("Complete Done");
  ASSERT_TRUE(app.WaitUntil([&] { return functions.Answered().size() >= before + 2; }));
  const auto& calls = functions.Answered();
  EXPECT_EQ(calls[before].value("cashoutId", std::string()), "c-77");
  EXPECT_FALSE(calls[before + 1].contains("cashoutId"));
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Too Soon Panel"); }));
  // A little less than two hours is left by now: 7199 seconds, for instance, is 1h 59min 59s, and
  // the seconds are dropped.
  EXPECT_EQ(TextOf("Cash Out Countdown"), "1h 59min ");
  int framesWithoutTheCountdown = 0;
  for (int frame = 0; frame < 20; ++frame) {
    app.Step();
    // Adds 1 for a frame in which the countdown is missing or the completion panel is shown, so a
    // single flicker fails the test.
    framesWithoutTheCountdown += !app.Shown("Too Soon Panel") || app.Shown("Complete Panel");
  }
  EXPECT_EQ(framesWithoutTheCountdown, 0) << "the completion screen does not come back";
}

TEST_F(CashOutView, AVisitLeftFromTheCountryListClosesWithOneTapNextTime) {
  Open();
  ToEmailStep();
  functions.AnswerNext(CashOut::RedeemLoyaltyPointsFunc, {{"action", "countryVerification"}});
  Submit(kEmail);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Open Country List"); }));
  app.Tap("Country Back");
  ASSERT_TRUE(app.WaitUntil([] { return CashOutApp::ViewIs(UIView::Visibility::NotVisible); }));

  // The visit before ended deep in the country list. None of that path may remain, or the close
  // button would not lead out with one tap.
  Open();
  app.Tap("Cash Out Close");
  EXPECT_TRUE(app.WaitUntil([] { return CashOutApp::ViewIs(UIView::Visibility::NotVisible); }))
      << "the close button leads to the dashboard again";
}

TEST_F(CashOutView, AConfigurationThatCannotBeReadLeavesNoChoiceFromTheOneBefore) {
  // This first visit loads a readable configuration, so that there are platforms which could
  // wrongly survive the unreadable one.
  Open();
  app.Tap("Cash Out Close");
  ASSERT_TRUE(app.WaitUntil([] { return CashOutApp::ViewIs(UIView::Visibility::NotVisible); }));
  const Json refused = dashboard.ServerAnswer(UserDataManager::CashoutConfigFunc, {{"exchangeRate", 2}});
  for (int fetch = 0; fetch < 8; ++fetch) functions.AnswerNext(UserDataManager::CashoutConfigFunc, refused);

  app.Tap(app.Shown("Cash Out Button") ? "Cash Out Button" : "Cash Out Unavailable Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Cash Out Unavailable"); }));
  app.Advance(1.5);
  app.Screenshot("cashout-unreadable-configuration");
  // Inactive items are searched as well, because a button that is merely hidden would still be a
  // leftover.
  const QList<QQuickItem*> all = Find::Everything(Find::Inactive::Include);
  EXPECT_TRUE(std::ranges::none_of(all, [](const QQuickItem* item) { return item->objectName() == "Platform Tippet"; }))
      << "no platform of the configuration before";
  EXPECT_EQ(CashOut::userCashoutConfig, nullptr);
  app.Tap(Alert::kDEFAULT_OKAY_BUTTON);
  EXPECT_TRUE(app.WaitUntil([] { return CashOutApp::ViewIs(UIView::Visibility::NotVisible); }));
}

TEST_F(CashOutView, ALostOpeningFetchIsMadeUpByTheSecond) {
  // Only the first fetch fails. Open must still reach the platform page, and the busy sign must be
  // gone by then.
  functions.FailNext(UserDataManager::CashoutConfigFunc,
                     std::make_exception_ptr(FunctionsError(FunctionsError::Code::Unavailable, "unreachable")));
  Open();
  EXPECT_TRUE(app.Shown("Platform Tippet"));
  EXPECT_FALSE(app.Shown("Cash Out Busy"));
}

}  // namespace
