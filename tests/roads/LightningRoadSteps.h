// What a player does on the Lightning side of the cash-out view and in the phone's wallet apps, as taps: the steps that
// the Lightning road tests share.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Find.h"
#include "engine/scene/Stage.h"
#include "local/device/WalletApp.h"
#include "support/Driver.h"
#include "support/SimulatedDeviceSupport.h"

class LightningRoadSteps {
 public:
  static constexpr auto kVoltpurse = "app.voltpurse";
  static constexpr auto kSparkfly = "io.sparkfly.wallet";
  /// The promoted wallet's row in the wallet list.
  static constexpr auto kVoltpurseRow = "Promoted - Voltpurse";

  explicit LightningRoadSteps(Driver& driver) : _app(driver) {}

  static WalletApp& Wallet(const char* package) { return *TheDevice().WalletOf(package); }

  /// From the platform page through the platform and the currency to the list of wallets.
  void ToWalletList() {
    _app.Tap("Platform Lightning");
    ASSERT_TRUE(_app.WaitUntil([&] { return _app.Shown("Currency Bitcoin"); }));
    _app.Advance(0.5);
    _app.Tap("Currency Bitcoin");
    ASSERT_TRUE(_app.WaitUntil([&] { return _app.Shown("Lightning Wallet Page"); }));
    _app.Advance(0.5);
  }

  /// Taps a row where it shows no button of its own: by its icon.
  void Choose(const QString& row) {
    ASSERT_TRUE(ShowRow(row)) << row.toStdString();
    QQuickItem* item = _app.Shown(row);
    _app.Tap(item->mapToItem(Stage::Get(), QPointF(34, 34)));
  }

  /// The button of a row, such as its "DOWNLOAD".
  void TapOnRow(const QString& row, const QString& button) {
    ASSERT_TRUE(ShowRow(row)) << row.toStdString();
    QQuickItem* found = nullptr;
    for (QQuickItem* item : Find::Subtree(_app.Shown(row))) {
      if (item->property("text").toString() == button && item->inherits("AbstractButton")) found = item;
    }
    ASSERT_TRUE(found) << button.toStdString();
    _app.Tap(found->mapToItem(Stage::Get(), found->boundingRect().center()));
  }

  /// Chooses the row, until the summary card offers the cash-out.
  void ToSummary(const QString& row) {
    ASSERT_NO_FATAL_FAILURE(Choose(row));
    ASSERT_TRUE(_app.WaitUntil([&] { return _app.Shown("Lightning Cash Out"); }));
    _app.Advance(0.3);
  }

  /// Chooses the row and confirms on the summary card; the app hands the link over.
  void CashOutTo(const QString& row) {
    ASSERT_NO_FATAL_FAILURE(ToSummary(row));
    _app.Tap("Lightning Cash Out");
  }

  /// A wallet in front, which has read the withdrawal that it was handed.
  void WaitForWallet() {
    ASSERT_TRUE(_app.WaitUntil([&] { return _app.Shown("Wallet Claim"); }, 20));
  }

  /// The app in front again, as after a switch from the wallet.
  void BackToTheApp() {
    TheDevice().ComeBack();
    _app.Advance(0.5);
  }

  void ClaimInTheWallet() {
    _app.Tap("Wallet Claim");
    ASSERT_TRUE(_app.WaitUntil([&] { return _app.Shown("Wallet Back To App"); }, 20));
  }

  /// Whoever holds the link can take the payout: neither the console nor analytics may ever see it.
  void ExpectNoLinkWasLogged() const {
    EXPECT_THAT(_app.ConsoleLines().join('\n').toStdString(), testing::Not(testing::HasSubstr("LNURL1")));
    for (const Json& entry : _app.Journal("analytics")) {
      EXPECT_THAT(entry.dump(), testing::Not(testing::HasSubstr("LNURL1")));
    }
  }

  /// Scrolls the list of wallets to the row; a row of another screen is shown as it is.
  bool ShowRow(const QString& row) { return _app.Shown(row) || ScrollPanelTo(_app, row); }

 private:
  Driver& _app;
};
