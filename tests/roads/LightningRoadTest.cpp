/*
 * Walks a player through whole Lightning cash-outs, from the wallet list over the redeem request
 * to the wallet's claim or the player's cancel. The fixture joins the app with the shared
 * Lightning steps, and the simulated device supplies wallets, clipboard and the switch between
 * apps. Results are read from three sides: the screens, the wallet's current step, and the journal
 * of server calls and analytics. A cash-out stays pending until a wallet claims it or a cancel
 * refunds it, and the tests differ in which comes first.
 */
#include "cashout/CashOutApp.h"
#include "engine/Application.h"
#include "local/device/DevicePanel.h"
#include "local/device/LocalAndroidSide.h"
#include "roads/LightningRoadSteps.h"
#include "support/SimulatedDeviceSupport.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The parameters of each analytics event of that name, in the order they were sent.
std::vector<Json> Events(const Driver& app, const std::string& name) {
  // An event sent without parameters still counts, as an empty object.
  std::vector<Json> found;
  for (const Json& event : app.Journal("analytics")) {
    if (event["name"] == name) found.push_back(event.value("parameters", Json::object()));
  }
  return found;
}

/// A signed-in player with the minimum, the cash-out view's Lightning wallets and the phone's wallet apps.
class LightningRoad : public testing::Test, public CashOutApp, public LightningRoadSteps {
 protected:
  // CashOutApp stands before LightningRoadSteps in the list of bases, so app exists when the steps
  // take their reference to it. The country is submitted here, before a test opens the cash-out
  // view.
  LightningRoad() : LightningRoadSteps(app) {
    app.Await(CloudFunctions::CallHttpsFunctionAsync("zorvosdk-submitCountry",
                                                     std::make_shared<Json>(Json{{"countryCode", "AR"}})));
  }

  /// From the dashboard through the platform and the currency to the list of wallets.
  void ToWalletList() {
    // Hides the shared step of the same name, which expects the platform page to show already;
    // hence the qualified call after Open().
    Open();
    LightningRoadSteps::ToWalletList();
  }

  /// As the journal recorded it.
  Json LastRedeemRequest() const {
    // Each matching call overwrites the one before, so the latest request remains. With no redeem
    // call the result is null, and a comparison with an expected value fails.
    Json last;
    for (const Json& call : app.Journal("server_call")) {
      if (call.value("function", "") == CashOut::RedeemLoyaltyPointsFunc) last = call["request"];
    }
    return last;
  }
};

// The wallet goes from recommended to installed while the list is open, and the later request must
// still remember where it came from.
TEST_F(LightningRoad, AWalletInstalledWhileTheAppRunsIsChosenClaimsThePayoutAndTheViewSaysSo) {
  ToWalletList();
  for (const char* shown :
       {"Promoted - Voltpurse", "Recommended - Sparkfly", "Supported - Ember", "Pseudo - Manual invoice"}) {
    EXPECT_TRUE(ScrollPanelTo(app, shown)) << shown;
  }
  ScrollPanelTo(app, "Promoted - Voltpurse");
  app.Screenshot("lightning-wallets");
  ScrollPanelTo(app, "Pseudo - Manual invoice");
  app.Screenshot("lightning-wallets-end");

  TapOnRow("Recommended - Sparkfly", "DOWNLOAD");
  // The tap leads out to the store. Waiting for the lost focus makes sure that the install below
  // happens while the app is in the background, so that the return is what updates the list.
  ASSERT_TRUE(app.WaitUntil([] { return !Application::HasFocus(); }));
  // The whole parameter object must be equal, so an extra parameter fails too. The flags are the
  // strings "True" and "False", not JSON booleans.
  EXPECT_THAT(Events(app, "ln_wallet_store_click"),
              Contains(Json{{"wallet_id", "sparkfly"},
                            {"promoted", "False"},
                            {"recommended", "True"},
                            {"open_url", "market://details?id=io.sparkfly.wallet"}}));
  Wallet(kSparkfly).SetInstalled(true);
  BackToTheApp();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Installed - Sparkfly"); }));
  EXPECT_FALSE(app.Shown("Recommended Wallets Header")) << "with a wallet installed, none is recommended";
  EXPECT_TRUE(ScrollPanelTo(app, "Supported - Ember"));
  app.Screenshot("lightning-wallets-installed");

  Choose("Installed - Sparkfly");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Lightning Summary"); }));
  app.Advance(0.3);
  app.Screenshot("lightning-summary");
  app.Tap("Lightning Cash Out");
  WaitForWallet();
  // The row now reads "Installed" and the recommended header is gone, yet the request still says
  // that the wallet was recommended and recently installed.
  EXPECT_EQ(LastRedeemRequest()["walletId"], "sparkfly");
  EXPECT_EQ(LastRedeemRequest()["recentlyInstalled"], "True");
  EXPECT_EQ(LastRedeemRequest()["recommended"], "True");
  EXPECT_THAT(Events(app, "ln_recent_wallet"),
              Contains(Json{{"wallet_id", "sparkfly"}, {"promoted", "False"}, {"recommended", "True"}}));

  ClaimInTheWallet();
  app.Tap("Wallet Back To App");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Complete Panel"); }, 20)) << "the server has paid it";
  EXPECT_THAT(TextOf("Complete Body").toStdString(), HasSubstr("lightning wallet"));
  // The cash-out takes the whole balance: 300 points before it, 0 after.
  EXPECT_EQ(TextOf("Cash Out Points"), "0") << "the balance is the server's";
  app.Screenshot("lightning-complete");
  ExpectNoLinkWasLogged();
}

// The link is handed over three times without a claim: by the first cash-out, by the pending row's
// button and by the claim button. Each return must find the cash-out still pending, and only then
// does the cancel end it.
TEST_F(LightningRoad, ThePendingScreenHandsTheLinkAgainAndACancelRefundsThePoints) {
  Wallet(kVoltpurse).SetInstalled(true);
  ToWalletList();
  EXPECT_FALSE(app.Shown("Installed - Voltpurse")) << "a promoted wallet stays in its own section";
  // The offer, from the promoted row's picture.
  QQuickItem* row = app.Shown("Promoted - Voltpurse");
  ASSERT_TRUE(row);
  // Taps the middle of the row, 40 above its lower edge: in a row 600 wide and 200 high that is
  // (300, 160). Choose() taps the icon at (34, 34) instead, which selects the wallet rather than
  // opening its offer.
  app.Tap(row->mapToItem(Stage::Get(), QPointF(row->width() / 2, row->height() - 40)));
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Wallet Offer Popup"); }));
  app.Advance(1);
  app.Screenshot("lightning-offer-popup");
  app.Tap("Wallet Offer Close");
  ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Wallet Offer Popup"); }));

  CashOutTo("Promoted - Voltpurse");
  WaitForWallet();
  EXPECT_EQ(LastRedeemRequest()["promoted"], "True");
  BackToTheApp();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Pending Lightning Panel"); }, 20));
  app.Advance(0.5);
  app.Screenshot("lightning-pending");

  TapOnRow("Pending - Voltpurse", "CONFIRM");
  WaitForWallet();
  BackToTheApp();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Pending Lightning Panel"); }, 20)) << "nothing was claimed";
  app.Tap("Pending Claim");
  WaitForWallet();
  // One matching launch among those so far is enough; "pending" singles out a launch from the
  // pending screen. The wallet was installed before the list opened, and "recent" is "False".
  EXPECT_THAT(Events(app, "ln_wallet_launch"), Contains(Json{{"wallet_id", "voltpurse"},
                                                             {"promoted", "True"},
                                                             {"recommended", "True"},
                                                             {"recent", "False"},
                                                             {"pending", "True"}}));
  BackToTheApp();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Pending Lightning Panel"); }, 20));

  app.Tap("Cancel Lightning Cash Out");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Are you sure?"); }));
  app.Advance(0.4);
  app.Tap("Yes");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Cancellation Confirmed"); }, 20));
  EXPECT_TRUE(
      app.Shown("Your cash out request has been successfully cancelled, and your 300 points have been "
                "refunded."));
  app.Advance(0.4);
  app.Tap("Okay!");
  ASSERT_TRUE(app.WaitUntil([] { return ViewIs(UIView::Visibility::NotVisible); }));
  // Reads the app's cached config, not the server's: 300 after a refund, against 0 in the next
  // test, where the cancel is refused.
  EXPECT_EQ(UserDataManager::Instance()->GetUserRewardConfigCachedValue()->ZorvoPoints(), 300)
      << "the points came back";
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("300"); })) << "and the dashboard shows them";

  // The wallet still holds the link from before the cancel. Its claim is answered later, so the
  // test waits for the failed step instead of checking at once.
  Wallet(kVoltpurse).Claim();
  EXPECT_TRUE(app.WaitUntil([&] { return Wallet(kVoltpurse).CurrentStep() == WalletApp::Step::Failed; }, 20))
      << "the link is void";
  // Comes last so that it covers the console and analytics of the whole road, the repeated
  // launches and the cancel included.
  ExpectNoLinkWasLogged();
}

// The reverse order of the test above: the claim is settled first, so the cancel must fail and
// refund nothing.
TEST_F(LightningRoad, ACancelAfterTheWalletClaimedIsRefused) {
  Wallet(kVoltpurse).SetInstalled(true);
  ToWalletList();
  CashOutTo("Promoted - Voltpurse");
  WaitForWallet();
  BackToTheApp();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Pending Lightning Panel"); }, 20));
  // The wallet, which still holds the link, claims it while the app shows the pending screen.
  Wallet(kVoltpurse).Claim();
  // Waiting for the claim to be settled fixes the order; otherwise the cancel could reach the
  // server first and win.
  ASSERT_TRUE(app.WaitUntil([&] { return Wallet(kVoltpurse).CurrentStep() == WalletApp::Step::Claimed; }, 20));

  app.Tap("Cancel Lightning Cash Out");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Are you sure?"); }));
  app.Advance(0.4);
  app.Tap("Yes");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Oops!"); }, 20));
  EXPECT_TRUE(app.Shown("Something went wrong while trying to cancel your cash out. Please try again later."));
  app.Advance(0.4);
  app.Tap("Okay!");
  ASSERT_TRUE(app.WaitUntil([] { return ViewIs(UIView::Visibility::NotVisible); }));
  // A refund beside the payout would show 300 here.
  EXPECT_EQ(UserDataManager::Instance()->GetUserRewardConfigCachedValue()->ZorvoPoints(), 0) << "the payout stands";
}

// No wallet is installed for the cash-out itself; the link travels by clipboard. The first copy is
// made to fail, which must not lose the payout: the pending screen offers it again.
TEST_F(LightningRoad, TheManualInvoiceIsCopiedAndClaimedByPastingItIntoAWallet) {
  TheDevice().Clipboard().SetRefuses(true);
  ToWalletList();
  TapOnRow("Pseudo - Manual invoice", "GENERATE");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Lightning Cash Out"); }));
  app.Tap("Lightning Cash Out");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Copy Failed"); }, 20)) << "the clipboard refused it";
  EXPECT_FALSE(app.Shown("Copied!"));
  app.Advance(0.4);
  app.Tap("Okay");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Pending Lightning Panel"); }, 20));
  app.Advance(0.5);
  app.Screenshot("lightning-pending-manual");

  // The clipboard works again from here, so the same cash-out can be copied from its pending row
  // without a second redeem.
  TheDevice().Clipboard().SetRefuses(false);
  TapOnRow("Pending - Manual invoice", "CONFIRM");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Copied!"); }));
  // The same capital prefix that ExpectNoLinkWasLogged() searches for, so this also shows that its
  // search fits the links in use.
  EXPECT_TRUE(TheDevice().Clipboard().Text().startsWith("LNURL1"));
  app.Advance(0.4);
  app.Tap("Okay");

  Wallet(kSparkfly).SetInstalled(true);
  // As the player opens the wallet from the phone's home screen.
  DevicePanel::Attach(TheDevice());
  // Opened this way the wallet has been handed no link, so it offers to paste one; after that the
  // claim runs as with a link from the app.
  TheDevice().Open(Wallet(kSparkfly));
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Wallet Paste"); }));
  app.Tap("Wallet Paste");
  WaitForWallet();
  ClaimInTheWallet();
  app.Tap("Wallet Back To App");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Complete Panel"); }, 20));
  ExpectNoLinkWasLogged();
}

}  // namespace
