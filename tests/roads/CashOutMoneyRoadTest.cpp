#include <ranges>

#include "roads/CashOutPlatformRoad.h"
#include "roads/MoneyFaults.h"

namespace {

/// The player's moves of a platform cash-out, each of which makes the server requests that follow it.
enum class Move { Submit, Country, Code, Close, Complete };

using Request = FaultyRequest<Move>;
using Case = FaultCase<Move>;

const Request kRequests[] = {
    {"AskForTheCountry", Move::Submit, CashOut::RedeemLoyaltyPointsFunc, true},
    {"SubmitTheCountry", Move::Country, "zorvosdk-submitCountry", true},
    {"MailTheCode", Move::Country, CashOut::RedeemLoyaltyPointsFunc, false},
    {"CheckTheCode", Move::Code, "handleVerificationCode_V2", true, true},
    {"FetchTheCreatedCashOut", Move::Code, UserDataManager::CashoutConfigFunc, false},
    {"TellTheServerItWasSeen", Move::Complete, CashOut::CashOutNotifyFunc, true},
};

/// The road, with a fault at one request, and a player who keeps going until the cash-out is made and seen.
class MoneyRoad : public CashOutPlatformRoad {
 public:
  using CashOutPlatformRoad::CashOutPlatformRoad;

  void EarnTheMinimumAndSignUp() {
    PlayGames(kGamesToTheMinimum);
    SignUp(kPlayer);
  }

  /// The moves before `move`, as the player makes them without trouble, each until the server's answer shows.
  void MoveUpTo(Move move) {
    for (Move earlier = Move::Submit; earlier < move; earlier = static_cast<Move>(static_cast<int>(earlier) + 1)) {
      ASSERT_NO_FATAL_FAILURE(Make(earlier, 1));
      ASSERT_TRUE(app.WaitUntil([&] { return HasAnswered(earlier); }, 15)) << "move " << static_cast<int>(earlier);
    }
  }

  /// The screen that the move's last request leads to shows.
  bool HasAnswered(Move move) const {
    switch (move) {
      case Move::Submit: return app.Shown("Open Country List") && !app.Shown("Country Busy");
      case Move::Country: return app.Shown("Verify Cash Out Email!") != nullptr;
      case Move::Code: return Screen() == "Processing Panel" && !app.Shown("Verification Busy");
      case Move::Close: return IsOnDashboard();
      case Move::Complete: return Screen() == "Too Soon Panel";
    }
    return false;
  }

  void Make(Move move, int taps) {
    switch (move) {
      case Move::Submit:
        ASSERT_NO_FATAL_FAILURE(OpenCashOut());
        ASSERT_NO_FATAL_FAILURE(ToEmailStep());
        ASSERT_NO_FATAL_FAILURE(TypePayoutAddress());
        return SubmitAndConfirm(taps);
      case Move::Country: return ChooseCountry(taps);
      case Move::Code: Answer("Verify Cash Out Email!", "Okay!"); return TypeTheCode(taps);
      case Move::Close:
        ASSERT_TRUE(app.WaitUntil([&] { return Screen() == "Processing Panel"; }, 15));
        app.Advance(1);
        return CloseProcessing();
      case Move::Complete:
        app.Advance(kProcessingSeconds);
        ASSERT_NO_FATAL_FAILURE(OpenCashOut());
        ASSERT_EQ(Screen(), "Complete Panel");
        return TapQuickly("Complete Done", taps);
    }
  }

  /// The newest code that the phone's mailbox holds for the payout address, typed into the code entry; `taps` times
  /// pasted for a player who pastes again.
  void TypeTheCode(int taps) {
    QString code;
    ASSERT_TRUE(app.WaitUntil([&] { return !(code = NewestCode()).isEmpty(); }, 10)) << "no code came";
    ASSERT_TRUE(app.WaitUntil([&] { return IsShowing(UIController::View::Verification); }));
    QGuiApplication::clipboard()->setText(code);
    for (int tap = 0; tap < taps; ++tap) app.PressKey(Qt::Key_V, Qt::ControlModifier);
  }

  QString NewestCode() const {
    const auto mails = TheDevice().Mailbox().All();
    for (const auto& mail : mails | std::views::reverse) {
      if (mail.to == kPayoutAddress && !mail.code.isEmpty()) return mail.code;
    }
    return {};
  }

  void CloseProcessing() {
    app.Tap("Processing Done");
    ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Opinion Survey") || IsOnDashboard(); }));
    if (app.Shown("Opinion Survey")) app.Tap("Survey Skip");
    ASSERT_TRUE(app.WaitUntil([&] { return IsOnDashboard(); }));
  }

  /// Makes the move with the fault at its request. A killed app dies with the request at the server.
  void MakeWithFault(const Request& request, Fault fault) {
    switch (fault) {
      case Fault::LostRequest: Functions().LoseNextRequest(request.function); return Make(request.move, 1);
      case Fault::LostAnswer: Functions().LoseNextAnswer(request.function); return Make(request.move, 1);
      case Fault::TappedTwice: return Make(request.move, 2);
      case Fault::Killed:
        functions.HoldNext(request.function);
        ASSERT_NO_FATAL_FAILURE(Make(request.move, 1));
        ASSERT_TRUE(app.WaitUntil([&] { return functions.Waiting() > 0; }, 15)) << "the request never left";
        DieAsIfKilled();
    }
  }

  /// Whatever shows, the player goes on towards a cash-out made and seen, as far as the screens allow.
  void KeepGoingUntilSeen() {
    for (int move = 0; move < 24; ++move) {
      app.Advance(1);
      if (DismissAnAlert()) continue;
      if (IsShowing(UIController::View::Verification) && !app.Shown("Verification Busy")) {
        ASSERT_NO_FATAL_FAILURE(TypeTheCode(1));
        app.Advance(2);
        continue;
      }
      if (app.Shown("Open Country List") && !app.Shown("Country Busy")) {
        ASSERT_NO_FATAL_FAILURE(ChooseCountry());
        continue;
      }
      if (IsOnDashboard()) {
        if (ServerConfig()["lastCashout"].value("status", "") == "PENDING") app.Advance(kProcessingSeconds);
        ASSERT_NO_FATAL_FAILURE(OpenCashOut());
        continue;
      }
      const QString screen = Screen();
      if (screen == "Too Soon Panel") return;
      if (screen == "Platform Page" || screen == "Currency Page" || screen == "Account Question") {
        ASSERT_NO_FATAL_FAILURE(ToEmailStep());
        ASSERT_NO_FATAL_FAILURE(TypePayoutAddress());
        ASSERT_NO_FATAL_FAILURE(SubmitAndConfirm());
      } else if (screen == "Email Step") {
        ASSERT_NO_FATAL_FAILURE(TypePayoutAddress());
        ASSERT_NO_FATAL_FAILURE(SubmitAndConfirm());
      } else if (screen == "Processing Panel") {
        ASSERT_NO_FATAL_FAILURE(CloseProcessing());
      } else if (screen == "Complete Panel") {
        app.Tap("Complete Done");
      }
    }
    app.Screenshot("cashout-money-stuck");
    FAIL() << "the player never got to see the cash-out made; the screen shows " << Screen().toStdString();
  }

  /// Answers whichever alert shows with its way on; false when none shows.
  bool DismissAnAlert() {
    if (!app.Shown("Alert Panel")) return false;
    app.Advance(0.4);
    app.Tap("Alert Positive Button");
    return true;
  }

  /// The ledger adds up, one payout exists, and the view and the dashboard's card show what the server says.
  void ExpectTheMoneyAndTheScreenToAgree() {
    const ServerLedger ledger(app.Profile());
    const QString uid = Uid();
    EXPECT_TRUE(ledger->IsBalanced(uid));
    EXPECT_EQ(ledger->PayoutsOf(uid), 1);
    const Ledger::Totals totals = ledger->TotalsOf(uid);
    EXPECT_EQ(totals.earned + totals.movedIn + totals.refunded, ledger->BalanceOf(uid) + totals.cashedOut);

    const auto [screen, card] = ExpectedFor(ServerConfig());
    EXPECT_EQ(Screen(), screen);
    ASSERT_NO_FATAL_FAILURE(CloseCashOut());
    EXPECT_TRUE(app.WaitUntil([&] { return Card() == card; })) << "the card shows " << Card().toStdString();
  }
};

class TheMoney : public testing::TestWithParam<Case> {
 protected:
  const ReturningPlayer player;
  const Driver::Options options{.profile = player.profile.path()};
};

TEST_P(TheMoney, AddsUpAndTheScreenAgreesWithTheServer) {
  const Case& c = GetParam();
  if (c.fault == Fault::Killed) {
    ASSERT_TRUE(InOtherProcess([&] {
      MoneyRoad road(options);
      ASSERT_NO_FATAL_FAILURE(road.Start());
      ASSERT_NO_FATAL_FAILURE(road.EarnTheMinimumAndSignUp());
      ASSERT_NO_FATAL_FAILURE(road.MoveUpTo(c.request.move));
      road.MakeWithFault(c.request, c.fault);
    }));
  }
  MoneyRoad road(options);
  ASSERT_NO_FATAL_FAILURE(road.Start());
  if (c.fault != Fault::Killed) {
    ASSERT_NO_FATAL_FAILURE(road.EarnTheMinimumAndSignUp());
    ASSERT_NO_FATAL_FAILURE(road.MoveUpTo(c.request.move));
    ASSERT_NO_FATAL_FAILURE(road.MakeWithFault(c.request, c.fault));
  }
  if (c.fault == Fault::LostAnswer && c.request.createsTheCashOut) {
    EXPECT_TRUE(road.app.WaitUntil([&] { return road.HasAnswered(c.request.move); }, 15))
        << "the screen shows " << road.Screen().toStdString();
    EXPECT_FALSE(road.app.Shown("Invalid Code")) << "the code was right, and the cash-out exists";
  }
  ASSERT_NO_FATAL_FAILURE(road.KeepGoingUntilSeen());
  road.ExpectTheMoneyAndTheScreenToAgree();
}

INSTANTIATE_TEST_SUITE_P(, TheMoney, testing::ValuesIn(AllCasesOf<Move>(kRequests)),
                         [](const auto& info) { return NameOf(info.param); });

TEST(TheMoneyOfTwoRedeemRequestsAtOnce, IsPaidOnceAndALostAnswerShowsTheCashOutThatTheServerMade) {
  const ReturningPlayer player;
  // The wait between the two cash-outs would let the new account collect its streak points, whose window comes by
  // itself and covers the cash-out card; the balance is all the cash-outs' here.
  MoneyRoad road({.profile = player.profile.path(), .serverSettings = {{"streak", {{"redeemWaitMinutes", 60}}}}});
  ASSERT_NO_FATAL_FAILURE(road.Start());
  ASSERT_NO_FATAL_FAILURE(road.EarnTheMinimumAndSignUp());
  ASSERT_NO_FATAL_FAILURE(road.MoveUpTo(Move::Complete));
  ASSERT_NO_FATAL_FAILURE(road.Make(Move::Complete, 1));
  ASSERT_NO_FATAL_FAILURE(road.CloseCashOut());
  // The address is confirmed now, so that a request makes the cash-out at once. After the wait, with the minimum
  // again, the view's request and another leave together, and the view's answer is lost.
  road.app.Advance(CashOutPlatformRoad::kWaitSeconds);
  road.PlayGames(CashOutPlatformRoad::kGamesToTheMinimum);
  ASSERT_NO_FATAL_FAILURE(road.OpenCashOut());
  ASSERT_NO_FATAL_FAILURE(road.ToEmailStep());
  ASSERT_NO_FATAL_FAILURE(road.TypePayoutAddress());
  road.app.Tap("Cash Out Submit");
  ASSERT_TRUE(road.app.WaitUntil([&] { return road.app.Shown("Cash Out Confirmation"); }));
  road.app.Advance(0.4);
  MoneyRoad::Functions().LoseNextAnswer(CashOut::RedeemLoyaltyPointsFunc);
  road.app.Tap("OK");
  const auto other = CloudFunctions::CallHttpsFunctionAsync(
      CashOut::RedeemLoyaltyPointsFunc,
      std::make_shared<Json>(
          Json{{"email", CashOutPlatformRoad::kPayoutAddress}, {"currency", "QRV"}, {"transferVia", "TIPPET"}}));
  EXPECT_EQ(road.app.Await(other).Data["action"], "cashoutCreated");
  ASSERT_TRUE(road.app.WaitUntil([&] { return road.Screen() == "Processing Panel"; }, 15))
      << "the screen shows " << road.Screen().toStdString();
  EXPECT_FALSE(road.app.Shown("Cashout Failed")) << "no invitation to ask again";
  road.app.Screenshot("cashout-money-lost-answer-processing");

  const ServerLedger ledger(road.app.Profile());
  const QString uid = road.Uid();
  EXPECT_EQ(ledger->PayoutsOf(uid), 2) << "one for each visit, none twice";
  EXPECT_TRUE(ledger->IsBalanced(uid));
  EXPECT_EQ(ledger->BalanceOf(uid), 0);
}

}  // namespace
