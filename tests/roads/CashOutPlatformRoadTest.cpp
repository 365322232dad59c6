/*
 * Plays one platform cash-out from a guest's first games to the end of the wait that follows it,
 * by taps and typing against the local server. The fixture is the app's driver and the gtest
 * fixture in one, so the shared steps of CashOutPlatformRoad are called as its own members. A
 * single long test carries the state forward: each part starts from the screen, balance and clock
 * that the part before it left, so the parts can't be reordered. Along the way the screen is held
 * against the ledger, the journal, the mailbox and the notification tray.
 */
#include "engagement/streak_panel/DashboardPanelLoader.h"
#include "roads/CashOutPlatformRoad.h"

namespace {

/// The game's milestone of a first cash-out, as the boot scene authors it.
constexpr auto kFirstCashOutToken = "t4n7cs";

/// How often the attribution service was told of the first cash-out.
int FirstCashOutMilestones(const Driver& app) {
  const auto events = app.Journal("attribution_event");
  return static_cast<int>(
      std::ranges::count_if(events, [](const Json& entry) { return entry["token"] == kFirstCashOutToken; }));
}

/// Made before the app, so that it starts on a returning player's profile.
struct ReturningProfile {
  const ReturningPlayer player;
};

// Bases are constructed in the order they are listed, so ReturningProfile has to stay ahead of
// CashOutPlatformRoad, whose options read player.profile.path(). Destruction runs the other way:
// the app is gone before the profile it used.
class PlatformCashOut : public testing::Test, protected ReturningProfile, public CashOutPlatformRoad {
 protected:
  PlatformCashOut() : CashOutPlatformRoad(Driver::Options{.profile = player.profile.path()}) {}

  // A fatal failure in here keeps gtest from running the test body on an app that never started.
  void SetUp() override { Start(); }

  QString Countdown() const { return TextOf("Cash Out Countdown"); }
};

TEST_F(PlatformCashOut, APlayerCashesOutToTippetThroughCountryAndCodeAndSeesItProcessedCompletedAndCountedDown) {
  // The guest's points come with it to the new account.
  PlayGames(kGamesToTheMinimum);
  SignUp(kPlayer);
  const ServerLedger ledger(app.Profile());
  const QString uid = Uid();
  // OpenCashOut settles for whichever card state shows; waiting for this one makes sure that the
  // guest's points count for the new account first.
  ASSERT_TRUE(app.WaitUntil([&] { return Card() == "Cash Out Ready"; }));

  OpenCashOut();
  ASSERT_EQ(Screen(), "Platform Page");
  EXPECT_EQ(TextOf("Cash Out Points"), "300");
  EXPECT_TRUE(app.Shown("Step Platform Current")) << "the steps show where the player is";
  app.Screenshot("cashout-road-platforms");
  // These are the taps of ToEmailStep written out, because that helper also accepts a flow without
  // the account question, and here the question has to come.
  app.Tap("Platform Tippet");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Currency Keltrum"); }));
  app.Advance(0.5);
  app.Tap("Currency Keltrum");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Account Question"); })) << "a platform never used before";
  app.Advance(0.5);
  app.Screenshot("cashout-road-account-question");
  app.Tap("Own Account");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Email Step"); }));
  TypePayoutAddress();
  app.Screenshot("cashout-road-email");

  SubmitAndConfirm();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Country Panel") && !app.Shown("Country Busy"); }))
      << "the server asks for the country first";
  EXPECT_EQ(ledger->PayoutsOf(uid), 0);
  app.Advance(0.5);
  app.Screenshot("cashout-road-country");
  ChooseCountry();

  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Verify Cash Out Email"); }, 10)) << "a code went to the address";
  app.Advance(0.5);
  app.Screenshot("cashout-road-code-sent");
  EnterTheMailedCode();
  // The sign-up address and the payout address differ, so this proves which of them the code was
  // sent to.
  EXPECT_EQ(TheDevice().Mailbox().All().back().to, kPayoutAddress);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Verified"); }, 10));
  app.Screenshot("cashout-road-verified");

  // Screen() is empty while the view is busy, so this wait ends only when the panel shows and the
  // set-up is over.
  ASSERT_TRUE(app.WaitUntil([&] { return Screen() == "Processing Panel"; }, 10));
  app.Advance(1.5);
  app.Screenshot("cashout-road-processing");
  EXPECT_EQ(TextOf("On Its Way Title"), "Your Keltrum is on its way");
  EXPECT_EQ(TextOf("Processing Body"), "Tippet will send you an email when complete.");
  EXPECT_TRUE(app.Shown("Step Cash Out Current"));
  EXPECT_EQ(TextOf("Cash Out Points"), "0") << "the cash-out took the balance";
  EXPECT_EQ(ledger->PayoutsOf(uid), 1);
  EXPECT_EQ(ledger->BalanceOf(uid), 0);
  EXPECT_TRUE(ledger->IsBalanced(uid));
  EXPECT_TRUE(app.WaitUntil([&] { return FirstCashOutMilestones(app) == 1; }, 10))
      << "the milestone goes out with the cash-out, not at the next sign-in";

  app.Tap("Processing Done");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Opinion Survey"); })) << "the survey is switched on";
  app.Tap("Emoji 4");
  app.Advance(0.5);
  app.Screenshot("cashout-road-survey");
  app.Tap("Survey Submit");
  ASSERT_TRUE(app.WaitUntil([&] { return IsOnDashboard(); }));
  ASSERT_TRUE(app.WaitUntil([&] { return !CallsOf("recordFeedback").empty(); }));
  EXPECT_EQ(CallsOf("recordFeedback").front()["request"]["stars"], 4);
  EXPECT_TRUE(app.WaitUntil([&] { return Card() == "Cash Out Processing"; }));
  app.Screenshot("cashout-road-dashboard-processing");
  EXPECT_TRUE(app.Shown(DashboardPanelLoader::kPanelName)) << "the streak panel stays";

  // The server completes it after its processing time; the next visit celebrates it.
  app.Advance(kProcessingSeconds);
  OpenCashOut();
  ASSERT_EQ(Screen(), "Complete Panel");
  // The 300 points seen at the start come out as 3.00 QRV, so 100 points make one.
  EXPECT_EQ(TextOf("Complete Amount"), "3.00 QRV");
  app.Screenshot("cashout-road-complete");
  app.Tap("Complete Done");
  ASSERT_TRUE(app.WaitUntil([&] { return Screen() == "Too Soon Panel"; }));
  ASSERT_TRUE(app.WaitUntil([&] { return CallsOf(CashOut::CashOutNotifyFunc).size() == 2; }));
  const auto notified = CallsOf(CashOut::CashOutNotifyFunc);
  // The journal has them in the order of their answers; one names the cash-out, the other the newest.
  EXPECT_NE(notified[0]["request"].contains("cashoutId"), notified[1]["request"].contains("cashoutId"));
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Reset Timer"); })) << "the wait counts down at once";
  app.Screenshot("cashout-road-after-complete");
  CloseCashOut();
  EXPECT_TRUE(app.WaitUntil([&] { return Card() == "Cash Out Timer"; }));
  app.Screenshot("cashout-road-dashboard-timer");

  // The visit after that counts down on the clock.
  OpenCashOut();
  ASSERT_EQ(Screen(), "Too Soon Panel");
  const QString before = Countdown();
  // MatchesRegex has to match the whole text, so "4min " passes, with its blank at the end, and
  // "4min 10s" does not.
  EXPECT_THAT(before.toStdString(), testing::MatchesRegex("[0-9]+min "));
  app.Screenshot("cashout-road-countdown");
  // A full minute changes the number of minutes wherever in the minute the countdown stood.
  app.Advance(60);
  EXPECT_NE(Countdown(), before);
  const qint64 next = ServerConfig()["nextCashoutAvailableAt"].get<qint64>();
  // The server's moment is in milliseconds and Advance takes seconds. With 200,000 ms to go this
  // advances 180 seconds and leaves 20, well inside the last minute.
  app.Advance((next - Time::UtcNow().toMSecsSinceEpoch()) / 1000.0 - 20);
  EXPECT_THAT(Countdown().toStdString(), testing::MatchesRegex("[0-9]+s")) << "seconds only in the last minute";
  EXPECT_EQ(ExpectedFor(ServerConfig()).first, "Too Soon Panel");
  // Counts afresh on each call, so the same check serves before and after the end of the wait.
  const auto reminders = [] {
    return std::ranges::count_if(TheDevice().Tray().Entries(), [](const QVariant& entry) {
      return entry.toMap()["title"].toString() == "👑 Cash out available!";
    });
  };
  EXPECT_EQ(reminders(), 0) << "not before the wait ends";
  // One second more than the 20 that were left, so the wait has just ended.
  app.Advance(21);
  EXPECT_TRUE(app.WaitUntil([&] { return reminders() == 1; }, 3)) << "the reminder lies in the tray when it ends";
  app.Screenshot("cashout-road-reminder");

  // The view that counted the wait down moves on to what the server says now.
  const QString afterTheWait = ExpectedFor(ServerConfig()).first;
  EXPECT_NE(afterTheWait, "Too Soon Panel");
  EXPECT_TRUE(app.WaitUntil([&] { return Screen() == afterTheWait; }, 5)) << "the countdown stood still";
  app.Screenshot("cashout-road-after-the-wait");
  // Still one after the later visits: none of them reported the milestone again.
  EXPECT_EQ(FirstCashOutMilestones(app), 1);
}

}  // namespace
