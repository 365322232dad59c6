#include <QFile>
#include <QTemporaryDir>

#include "cashout/lightning/LightningCashOut.h"
#include "framework/helpers/Formatting.h"
#include "roads/CashOutPlatformRoad.h"
#include "roads/LightningRoadSteps.h"
#include "roads/MoneyFaults.h"

namespace {

/// The player's moves of a Lightning cash-out. Each is made ready before its tap, so that a fault meant for the
/// request that the tap sends meets no earlier call of the same function.
enum class Move { Redeem, Cancel, Complete };

/// How the road ends: the wallet claims the payout and the player sees it, or the player cancels and has the points
/// back.
enum class Goal { Claimed, Cancelled };

using Request = FaultyRequest<Move>;
using Case = FaultCase<Move>;

const Request kRequests[] = {
    {"CreateTheCashOut", Move::Redeem, CashOut::RedeemLoyaltyPointsFunc, true},
    {"FetchTheCreatedCashOut", Move::Redeem, UserDataManager::CashoutConfigFunc, false},
    {"Cancel", Move::Cancel, LightningCashOut::kCANCEL_CASHOUT_FUNCTION, true},
    {"FetchTheRefund", Move::Cancel, UserDataManager::UserRewardConfigFunc, false},
    {"TellTheServerItWasSeen", Move::Complete, CashOut::CashOutNotifyFunc, true},
};

Goal GoalOf(const Request& request) {
  return request.move == Move::Cancel ? Goal::Cancelled : Goal::Claimed;
}

/// The Lightning road to the promoted wallet, with a fault at one request, and a player who keeps going until the
/// wallet has the payout or the points are back.
class LightningMoneyRoad : public CashOutPlatformRoad {
 public:
  /// The withdrawal link is written to `linkFile` as the pending screen first shows, so that a later run can try it.
  LightningMoneyRoad(const Driver::Options& options, QString linkFile)
      : CashOutPlatformRoad(options), _linkFile(std::move(linkFile)) {}

  LightningRoadSteps lightning{app};

  static WalletApp& Voltpurse() { return LightningRoadSteps::Wallet(LightningRoadSteps::kVoltpurse); }

  void EarnTheMinimumAndSignUp() {
    PlayGames(kGamesToTheMinimum);
    SignUp(kPlayer);
    app.Await(CloudFunctions::CallHttpsFunctionAsync("zorvosdk-submitCountry",
                                                     std::make_shared<Json>(Json{{"countryCode", "AR"}})));
    Voltpurse().SetInstalled(true);
  }

  /// The screen from which the move's tap sends its request.
  void Prepare(Move move) {
    switch (move) {
      case Move::Redeem:
        ASSERT_NO_FATAL_FAILURE(OpenTheView());
        ASSERT_NO_FATAL_FAILURE(lightning.ToWalletList());
        return lightning.ToSummary(LightningRoadSteps::kVoltpurseRow);
      case Move::Cancel:
        lightning.BackToTheApp();
        ASSERT_TRUE(app.WaitUntil([&] { return LightningScreen() == "Pending Lightning Panel"; }, 20));
        KeepTheLink();
        app.Advance(0.5);
        return;
      case Move::Complete:
        ASSERT_NO_FATAL_FAILURE(lightning.ClaimInTheWallet());
        app.Tap("Wallet Back To App");
        ASSERT_TRUE(app.WaitUntil([&] { return LightningScreen() == "Complete Panel"; }, 20));
        app.Advance(1);
        return;
    }
  }

  /// The move's tap, `taps` times in quick succession.
  void Act(Move move, int taps) {
    switch (move) {
      case Move::Redeem: return TapQuickly("Lightning Cash Out", taps);
      case Move::Cancel:
        app.Tap("Cancel Lightning Cash Out");
        ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Are you sure?"); }));
        app.Advance(0.4);
        return TapQuickly("Yes", taps);
      case Move::Complete: return TapQuickly("Complete Done", taps);
    }
  }

  /// The moves before `move`, as the player makes them without trouble: every road but the redeem's own starts with
  /// the link handed to the wallet.
  void MoveUpTo(Move move) {
    if (move == Move::Redeem) return;
    ASSERT_NO_FATAL_FAILURE(Prepare(Move::Redeem));
    ASSERT_NO_FATAL_FAILURE(Act(Move::Redeem, 1));
    ASSERT_NO_FATAL_FAILURE(lightning.WaitForWallet());
  }

  /// Makes the move with the fault at its request. A killed app dies with the request at the server.
  void MakeWithFault(const Request& request, Fault fault) {
    ASSERT_NO_FATAL_FAILURE(Prepare(request.move));
    switch (fault) {
      case Fault::LostRequest: Functions().LoseNextRequest(request.function); return Act(request.move, 1);
      case Fault::LostAnswer: Functions().LoseNextAnswer(request.function); return Act(request.move, 1);
      case Fault::TappedTwice: return Act(request.move, 2);
      case Fault::Killed:
        functions.HoldNext(request.function);
        ASSERT_NO_FATAL_FAILURE(Act(request.move, 1));
        // A wallet that the link brought to the front pauses the app, and the call's answer waits with it.
        ASSERT_TRUE(app.WaitUntil([&] { return functions.Waiting() > 0 || TheDevice().IsHome(); }, 15))
            << "the request never left";
        DieAsIfKilled();
    }
  }

  /// From the dashboard's card, until the view shows one of its screens, the Lightning ones included.
  void OpenTheView() {
    ASSERT_TRUE(app.WaitUntil([&] { return IsOnDashboard() && !Card().isEmpty(); }));
    app.Advance(0.5);
    app.Tap(app.Shown("Cash Out Button") ? "Cash Out Button" : "Cash Out Unavailable Button");
    ASSERT_TRUE(app.WaitUntil([] { return ViewIs(UIView::Visibility::Visible); }));
    ASSERT_TRUE(app.WaitUntil([&] { return !LightningScreen().isEmpty(); }, 20)) << "the view never set itself up";
    app.Advance(1);
  }

  /// The view's screen once its set-up has ended, the Lightning ones included.
  QString LightningScreen() const {
    if (app.Shown("Cash Out Busy")) return {};
    if (app.Shown("Pending Lightning Panel")) return "Pending Lightning Panel";
    if (app.Shown("Lightning Wallet Page")) return "Lightning Wallet Page";
    return Screen();
  }

  /// The screen and the card state that this configuration of the server calls for.
  static std::pair<QString, QString> ExpectedOnLightning(const Json& config) {
    if (config.value("unavailableCashoutCode", "") == "TOO_SOON" &&
        config.value("lastCashout", Json::object()).value("status", "") == "PENDING_LIGHTNING") {
      return {"Pending Lightning Panel", "Cash Out Processing"};
    }
    return ExpectedFor(config);
  }

  /// Whatever shows, the player goes on towards the goal, as far as the screens allow: a claimed payout that the
  /// view has shown, or the points back and a new cash-out on offer.
  void KeepGoingUntil(Goal goal) {
    for (int move = 0; move < 24; ++move) {
      app.Advance(1);
      if (TheDevice().IsHome()) {
        ASSERT_NO_FATAL_FAILURE(ComeBackFromTheWallet(goal));
        continue;
      }
      if (DismissAnAlert()) continue;
      if (IsOnDashboard()) {
        ASSERT_NO_FATAL_FAILURE(ReopenTheViewFromItsCard());
        continue;
      }
      const QString screen = LightningScreen();
      if (screen == "Too Soon Panel" && goal == Goal::Claimed) return;
      if (screen == "Platform Page" && goal == Goal::Cancelled) return;
      ASSERT_NO_FATAL_FAILURE(GoOnFrom(screen, goal));
    }
    app.Screenshot("lightning-money-stuck");
    FAIL() << "the player never got to the end of the road; the screen shows " << LightningScreen().toStdString();
  }

  /// In the wallet, the player claims the payout when that is the goal, and comes back to the app.
  void ComeBackFromTheWallet(Goal goal) {
    if (goal == Goal::Claimed && app.Shown("Wallet Claim")) ASSERT_NO_FATAL_FAILURE(lightning.ClaimInTheWallet());
    if (app.Shown("Wallet Back To App")) {
      app.Tap("Wallet Back To App");
    } else {
      lightning.BackToTheApp();
    }
  }

  /// On the dashboard, the cash-out card shows what the server holds, and opens the view again.
  void ReopenTheViewFromItsCard() {
    const QString card = ExpectedOnLightning(ServerConfig()).second;
    EXPECT_TRUE(app.WaitUntil([&] { return Card() == card; }, 10))
        << "the card shows " << Card().toStdString() << " for " << card.toStdString();
    ASSERT_NO_FATAL_FAILURE(OpenTheView());
  }

  /// One step on towards the goal from a screen of the lightning cash-out.
  void GoOnFrom(const QString& screen, Goal goal) {
    if (screen == "Platform Page") {
      ASSERT_NO_FATAL_FAILURE(lightning.ToWalletList());
      ASSERT_NO_FATAL_FAILURE(lightning.CashOutTo(LightningRoadSteps::kVoltpurseRow));
    } else if (screen == "Lightning Wallet Page") {
      if (app.Shown("Lightning Cash Out")) {
        app.Tap("Lightning Cash Out");
      } else {
        ASSERT_NO_FATAL_FAILURE(lightning.CashOutTo(LightningRoadSteps::kVoltpurseRow));
      }
    } else if (screen == "Pending Lightning Panel") {
      if (goal == Goal::Claimed) {
        app.Tap("Pending Claim");
      } else {
        KeepTheLink();
        ASSERT_NO_FATAL_FAILURE(Act(Move::Cancel, 1));
      }
    } else if (screen == "Complete Panel" && goal == Goal::Claimed) {
      app.Tap("Complete Done");
    }
  }

  /// Answers whichever alert shows with its way on; false when none shows.
  bool DismissAnAlert() {
    if (!app.Shown("Alert Panel")) return false;
    ExpectTheAlertToAgreeWithTheServer();
    app.Advance(0.4);
    app.Tap("Alert Positive Button");
    return true;
  }

  /// An alert about the money says what the server did, not what it failed to do, and the other way round.
  void ExpectTheAlertToAgreeWithTheServer() {
    const ServerLedger ledger(app.Profile());
    const QString uid = Uid();
    const bool isRefunded = ledger->TotalsOf(uid).refunded > 0;
    if (app.Shown("Cancellation Confirmed")) EXPECT_TRUE(isRefunded) << "a refund that did not happen";
    if (app.Shown("Oops!")) EXPECT_FALSE(isRefunded) << "a failed cancel that the server carried out";
    if (app.Shown("Cashout Failed")) EXPECT_EQ(ledger->PayoutsOf(uid), 0) << "a failed cash-out that the server made";
  }

  /// The withdrawal link of the pending cash-out, as the server has it, for the check that a cancel voids it.
  void KeepTheLink() {
    const QString link = ServerConfig()["lastCashout"].value("lnurl", QString());
    if (link.isEmpty()) return;
    QFile file(_linkFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(link.toUtf8());
  }

  /// The wallet is handed the link of the cancelled cash-out again, and its page refuses it.
  void ExpectTheKeptLinkToBeVoid() {
    QFile file(_linkFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the pending screen never showed";
    Voltpurse().Receive(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(app.WaitUntil([] { return Voltpurse().CurrentStep() == WalletApp::Step::Failed; }, 20));
    EXPECT_NE(Voltpurse().CurrentStep(), WalletApp::Step::Ready) << "a cancelled withdrawal still pays";
  }

  /// The ledger adds up, the payout was made once or refunded once, and the view and the dashboard's card show what
  /// the server says.
  void ExpectTheMoneyAndTheScreenToAgree(Goal goal) {
    const ServerLedger ledger(app.Profile());
    const QString uid = Uid();
    EXPECT_TRUE(ledger->IsBalanced(uid));
    const Ledger::Totals totals = ledger->TotalsOf(uid);
    EXPECT_EQ(totals.earned + totals.movedIn + totals.refunded, ledger->BalanceOf(uid) + totals.cashedOut);
    EXPECT_GT(totals.cashedOut, 0);
    if (goal == Goal::Claimed) {
      EXPECT_EQ(ledger->PayoutsOf(uid), 1);
      EXPECT_EQ(totals.refunded, 0);
    } else {
      EXPECT_EQ(ledger->PayoutsOf(uid), 0);
      EXPECT_EQ(totals.refunded, totals.cashedOut) << "refunded once";
      ASSERT_NO_FATAL_FAILURE(ExpectTheKeptLinkToBeVoid());
    }
    EXPECT_EQ(TextOf("Cash Out Points"), Formatting::FormatZorvoPoints(static_cast<int>(ledger->BalanceOf(uid))));

    const auto [screen, card] = ExpectedOnLightning(ServerConfig());
    EXPECT_EQ(LightningScreen(), screen);
    ASSERT_NO_FATAL_FAILURE(CloseCashOut());
    EXPECT_TRUE(app.WaitUntil([&] { return Card() == card; })) << "the card shows " << Card().toStdString();
    lightning.ExpectNoLinkWasLogged();
  }

 private:
  QString _linkFile;
};

class TheLightningMoney : public testing::TestWithParam<Case> {
 protected:
  const ReturningPlayer player;
  const QTemporaryDir kept;
  const Driver::Options options{.profile = player.profile.path()};
  const QString linkFile = kept.filePath("link");
};

TEST_P(TheLightningMoney, AddsUpAndTheScreenAgreesWithTheServer) {
  const Case& c = GetParam();
  if (c.fault == Fault::Killed) {
    ASSERT_TRUE(InOtherProcess([&] {
      LightningMoneyRoad road(options, linkFile);
      ASSERT_NO_FATAL_FAILURE(road.Start());
      ASSERT_NO_FATAL_FAILURE(road.EarnTheMinimumAndSignUp());
      ASSERT_NO_FATAL_FAILURE(road.MoveUpTo(c.request.move));
      road.MakeWithFault(c.request, c.fault);
    }));
  }
  LightningMoneyRoad road(options, linkFile);
  ASSERT_NO_FATAL_FAILURE(road.Start());
  if (c.fault != Fault::Killed) {
    ASSERT_NO_FATAL_FAILURE(road.EarnTheMinimumAndSignUp());
    ASSERT_NO_FATAL_FAILURE(road.MoveUpTo(c.request.move));
    ASSERT_NO_FATAL_FAILURE(road.MakeWithFault(c.request, c.fault));
  }
  ASSERT_NO_FATAL_FAILURE(road.KeepGoingUntil(GoalOf(c.request)));
  road.ExpectTheMoneyAndTheScreenToAgree(GoalOf(c.request));
}

INSTANTIATE_TEST_SUITE_P(, TheLightningMoney, testing::ValuesIn(AllCasesOf<Move>(kRequests)),
                         [](const auto& info) { return NameOf(info.param); });

/// Whether the wallet's claim leaves before the cancel; otherwise the server has cancelled when the wallet claims, and
/// the cancel's answer is on its way.
class ALightningClaimAndACancelAtOnce : public testing::TestWithParam<bool> {
 protected:
  const ReturningPlayer player;
  const QTemporaryDir kept;
};

TEST_P(ALightningClaimAndACancelAtOnce, LetOneWinAndTheScreenSaysWhich) {
  const bool claimsFirst = GetParam();
  LightningMoneyRoad road({.profile = player.profile.path()}, kept.filePath("link"));
  Driver& app = road.app;
  ASSERT_NO_FATAL_FAILURE(road.Start());
  ASSERT_NO_FATAL_FAILURE(road.EarnTheMinimumAndSignUp());
  ASSERT_NO_FATAL_FAILURE(road.MoveUpTo(Move::Cancel));
  ASSERT_NO_FATAL_FAILURE(road.Prepare(Move::Cancel));
  app.Tap("Cancel Lightning Cash Out");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Are you sure?"); }));
  app.Advance(0.4);
  // The wallet still holds the link that it was handed, and claims it while the cancel is on its way.
  WalletApp& wallet = LightningMoneyRoad::Voltpurse();
  const auto hasAnswered = [&] {
    return wallet.CurrentStep() == WalletApp::Step::Claimed || wallet.CurrentStep() == WalletApp::Step::Failed;
  };
  if (claimsFirst) {
    wallet.Claim();
    app.Tap("Yes");
  } else {
    road.functions.HoldNext(LightningCashOut::kCANCEL_CASHOUT_FUNCTION);
    app.Tap("Yes");
    ASSERT_TRUE(app.WaitUntil([&] { return road.functions.Waiting() > 0; }));
    wallet.Claim();
    ASSERT_TRUE(app.WaitUntil(hasAnswered, 20));
    road.functions.Release();
  }
  const auto hasEnded = [&] { return hasAnswered() && (app.Shown("Cancellation Confirmed") || app.Shown("Oops!")); };
  ASSERT_TRUE(app.WaitUntil(hasEnded, 20));
  const bool claimed = wallet.CurrentStep() == WalletApp::Step::Claimed;
  const bool cancelled = app.Shown("Cancellation Confirmed") != nullptr;
  EXPECT_NE(claimed, cancelled) << "exactly one of them wins";
  app.Advance(0.5);
  app.Screenshot(claimed ? "lightning-race-claimed" : "lightning-race-cancelled");

  const ServerLedger ledger(app.Profile());
  const QString uid = road.Uid();
  EXPECT_TRUE(ledger->IsBalanced(uid));
  EXPECT_EQ(ledger->PayoutsOf(uid), claimed ? 1 : 0);
  EXPECT_EQ(ledger->TotalsOf(uid).refunded, claimed ? 0 : ledger->TotalsOf(uid).cashedOut);

  ASSERT_TRUE(road.DismissAnAlert());
  ASSERT_TRUE(app.WaitUntil([&] { return road.IsOnDashboard(); }));
  EXPECT_TRUE(app.WaitUntil([&] { return road.Card() == (claimed ? "Cash Out Complete" : "Cash Out Ready"); }))
      << "the card shows " << road.Card().toStdString();
  ASSERT_NO_FATAL_FAILURE(road.OpenTheView());
  EXPECT_EQ(road.LightningScreen(), claimed ? "Complete Panel" : "Platform Page");
}

INSTANTIATE_TEST_SUITE_P(, ALightningClaimAndACancelAtOnce, testing::Bool(),
                         [](const auto& info) { return info.param ? "ClaimFirst" : "CancelFirst"; });

}  // namespace
