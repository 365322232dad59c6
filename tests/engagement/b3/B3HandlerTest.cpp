/*
 * Tests the B3 handler and the wallet overview on the real dashboard. The fixture opens the
 * dashboard and finds both components, and the tests call their methods directly, as the button is
 * not on show by default. Effects are read from the scene, the console, the journals and
 * Preferences. Tests that look for console lines clear the console before the action, so that
 * lines from the start of the dashboard do not count.
 */
#include <gmock/gmock.h>

#include "backend/auth/IProxyUser.h"
#include "data/config/AppSettings.h"
#include "engagement/b3/B3Handler.h"
#include "engagement/b3/B3WalletOverview.h"
#include "engine/scene/Find.h"
#include "engine/storage/Preferences.h"
#include "local/device/DeviceClipboard.h"
#include "shell/dashboard/DashboardApp.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

TEST(B3WalletOverview, WritesTheBalanceWithEightDecimalsWhateverTheLanguage) {
  const QLocale language = QLocale();
  // German writes a decimal comma and groups thousands with a dot, so a format that followed the
  // language would give "0,50000000". In the second value the ninth decimal, 9, rounds the eighth
  // up from 8 to 9.
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(B3WalletOverview::FormatBalance(0.5), "0.50000000 DRV");
  EXPECT_EQ(B3WalletOverview::FormatBalance(1234.123456789), "1234.12345679 DRV");
  // The default locale belongs to the whole process, so it is put back for the tests that follow.
  QLocale::setDefault(language);
}

/// The real dashboard with its B3 handler and wallet overview.
class B3 : public testing::Test, public DashboardApp {
 protected:
  void SetUp() override {
    Open();
    _handler = Find::OfType<B3Handler>(Find::Inactive::Include);
    _overview = Find::OfType<B3WalletOverview>(Find::Inactive::Include);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use both
    // pointers unchecked.
    ASSERT_TRUE(_handler && _overview);
  }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const Json& event : app.Journal("analytics")) names.push_back(event["name"]);
    return names;
  }

  QColor WarningColour() const { return _handler->deprecationWarningIcon->property("color").value<QColor>(); }

  // Makes the config from the signed-in user and a server answer, in which the test chooses only
  // the balance.
  std::shared_ptr<UserRewardConfig> ConfigWithBalance(double balance) {
    return UserRewardConfig::From(Auth::User().Snapshot(),
                                  CallableResult{RewardConfigAnswer({{"b3Balance", balance}})});
  }

  // A QPointer turns null if the scene deletes its object, where a plain pointer would dangle.
  QPointer<B3Handler> _handler;
  QPointer<B3WalletOverview> _overview;
};

TEST_F(B3, TheWalletButtonOpensAnOverviewThatClosesItselfAndRemembersThatItWasSeen) {
  app.ClearConsole();
  _handler->OnWalletOverviewButtonPressed();
  // The settings are there already, so it closes at once.
  EXPECT_FALSE(SceneObject::IsActiveSelf(_overview->Item()));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("User not authorized to view B3 page. Reason: B3Wallet not enabled")));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("B3Handler: User pressed the B3 wallet button on the dashboard!")));
  EXPECT_THAT(EventNames(), Contains("b3_wallet_open"));
  EXPECT_THAT(app.Speaker().heard, Contains("uiButton1"));
  // The press alone marks the tutorial as done and the warning as shown, even though the overview
  // was refused.
  EXPECT_EQ(Preferences::GetInt(B3Handler::kTUTORIAL_DONE), 1);
  EXPECT_TRUE(B3Handler::HasShownDeprecationWarning());
  EXPECT_FALSE(SceneObject::IsActiveSelf(_handler->deprecationWarning));
  EXPECT_FALSE(SceneObject::IsActiveSelf(_handler->tutorial));
}

TEST_F(B3, AResetWarningBlinksAgainOnEveryHandlerUntilTheWalletIsOpened) {
  // Marked as shown first, so that the reset has something to undo.
  B3Handler::SetHasShownDeprecationWarning(true);
  // A second handler under an invisible item, to show that the reset reaches handlers that are not
  // active as well.
  QQuickItem* other = app.Instantiate(R"(
    Item {
        objectName: "Hidden Handler"
        visible: false
        B3Handler { deprecationWarning: warning; deprecationWarningIcon: icon }
        Item { id: warning; Rectangle { id: icon } }
    })");
  app.ClearConsole();
  B3Handler::ResetDeprecationWarning();
  EXPECT_FALSE(B3Handler::HasShownDeprecationWarning());
  EXPECT_THAT(app.ConsoleLines(),
              AllOf(Contains(HasText("B3 deprecation warning reset.")),
                    Contains(HasText("B3Handler: Resetting ui in existing B3Handler instance: Hidden Handler"))));
  const auto* hidden = Find::InChildren<B3Handler>(other, Find::Inactive::Include);
  EXPECT_TRUE(SceneObject::IsActiveSelf(hidden->deprecationWarning));
  EXPECT_TRUE(SceneObject::IsActiveSelf(_handler->deprecationWarning));

  // Two seconds to the end colour and two back, whatever the game's time scale.
  EXPECT_EQ(WarningColour(), _handler->deprecationWarningColorStart);
  // At scale 0 the game's time stands still, so a blink that followed it would stay at the start
  // colour.
  Time::SetScale(0);
  // One second is halfway to the end colour, so the icon must differ from both ends.
  app.Advance(1);
  EXPECT_NE(WarningColour(), _handler->deprecationWarningColorStart);
  EXPECT_NE(WarningColour(), _handler->deprecationWarningColorEnd);
  app.Advance(1);
  // Frames need not land exactly on the turning point, hence the tolerance; the green channel
  // stands for the whole colour.
  EXPECT_LT(std::abs(WarningColour().greenF() - _handler->deprecationWarningColorEnd.greenF()), 0.05);
  app.Advance(2);
  EXPECT_LT(std::abs(WarningColour().greenF() - _handler->deprecationWarningColorStart.greenF()), 0.05);
  Time::SetScale(1);
  // As a set-up with the wallet on would show it.
  SceneObject::SetActive(_handler->dashboardButton, true);
  app.Advance(1);
  app.Screenshot("b3-wallet-button");

  _handler->OnWalletOverviewButtonPressed();
  const QColor stopped = WarningColour();
  // A second is a quarter of the four-second blink, long enough for a blink still running to move
  // the colour.
  app.Advance(1);
  EXPECT_EQ(WarningColour(), stopped);
  EXPECT_FALSE(SceneObject::IsActiveSelf(_handler->deprecationWarning));
}

TEST_F(B3, TheOverviewShowsTheBalanceOrSaysItIsUnavailable) {
  const struct {
    std::shared_ptr<UserRewardConfig> config;
    QString text;
    bool shown;
  } cases[] = {
      {ConfigWithBalance(0.5), "0.50000000 DRV", true},
      {ConfigWithBalance(0), "0.00000000 DRV", false},
      {nullptr, "N/A", true},
  };
  // Held open, as a wallet that is on would leave it, so that its look can be seen.
  _overview->SetEnabled(false);
  SceneObject::SetActive(_overview->Item(), true);
  // A balance of 0 counts as unavailable: its text is written but hidden, and the container shows
  // in its place. Without a config the text "N/A" shows and the container stays hidden, which is
  // why the expectation for it asks for a config too.
  for (const auto& [config, text, shown] : cases) {
    _overview->OnUserRewardConfigUpdated(config);
    EXPECT_EQ(_overview->walletBalance->property("text"), text);
    EXPECT_EQ(SceneObject::IsActiveSelf(_overview->walletBalance), shown) << text.toStdString();
    EXPECT_EQ(SceneObject::IsActiveSelf(_overview->walletBalanceUnavailableContainer), !shown && config)
        << text.toStdString();
    app.Advance(0.5);
    // The slash is dropped because it would act as a folder separator in a file name: "N/A"
    // becomes "NA".
    app.Screenshot("b3-wallet-overview-" + QString(text).replace("/", ""));
  }
}

TEST_F(B3, TheOverviewsButtonsCopyNothingAndOpenTheWalletPageOnTheServer) {
  // Known text on the clipboard shows that the buttons wrote nothing at all, not even an empty
  // string.
  TheDevice().Clipboard().SetText("before");
  app.ClearConsole();
  _overview->OnClipWalletAddressButtonPressed();
  _overview->OnClipPrivateKeyButtonPressed();
  EXPECT_EQ(TheDevice().Clipboard().Text(), "before");
  EXPECT_FALSE(SceneObject::IsActiveSelf(_overview->walletAddressCopied));
  EXPECT_FALSE(SceneObject::IsActiveSelf(_overview->privateKeyCopied));
  // One error for each of the two copy buttons.
  EXPECT_EQ(app.ConsoleLines(Console::Level::Error).filter("No wallet exists").size(), 2);

  _overview->OnWalletUrlButtonPressed();
  ASSERT_TRUE(app.WaitUntil([this] { return !app.Journal("url_opened").empty(); }));
  EXPECT_EQ(app.Journal("url_opened").front()["url"],
            AppSettings::OnServer(QUrl("/pages/b3-wallet")).toString().toStdString());
  EXPECT_THAT(EventNames(), Contains("b3_website_opened"));

  _overview->OnUnavailableBalancePressed();
  ASSERT_TRUE(app.WaitUntil(
      [this] { return app.Shown("Your wallet balance is not available at the moment, but your funds are secure."); }));
  EXPECT_TRUE(app.Shown("Help"));
}

TEST_F(B3, ASetUpShowsTheButtonOnlyWithTheWalletAndItsEventOnAndCannotMakeAWallet) {
  // Builds a separate small scene whose handler has the two switches as given, then runs its
  // set-up by hand. The console is cleared after the scene is made, so the lines that remain come
  // from this run.
  const auto setUp = [this](bool wallet, bool event) {
    QQuickItem* scene = app.Instantiate(QString(R"(
      Item {
          B3Handler { walletEnabled: %1; eventEnabled: %2; dashboardButton: button; deprecationWarning: warning }
          Item { id: button; objectName: "Set Up Button" }
          Item { id: warning }
      })")
                                            .arg(wallet ? "true" : "false", event ? "true" : "false"));
    auto* handler = Find::InChildren<B3Handler>(scene);
    app.ClearConsole();
    handler->StartRoutine(handler->SetUp());
    app.Step(2);
    return handler;
  };
  // Either switch alone must leave the button hidden; its item starts out active, so the set-up
  // has to hide it.
  for (const auto& [wallet, event] : {std::pair(false, true), std::pair(true, false)}) {
    EXPECT_FALSE(SceneObject::IsActiveSelf(setUp(wallet, event)->dashboardButton)) << wallet << event;
  }
  const B3Handler* on = setUp(true, true);
  // The button and the warning stay on show although the set-up fails afterwards, when it tries to
  // generate the wallet.
  EXPECT_TRUE(SceneObject::IsActiveSelf(on->dashboardButton));
  EXPECT_TRUE(SceneObject::IsActiveSelf(on->deprecationWarning));
  EXPECT_THAT(app.ConsoleLines(),
              Contains(HasText("B3Handler: First time B3 user. Generating wallet and showing tutorial!")));
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("B3 is not enabled, so wallets cannot be generated")))
      << "the failure ends the set-up";

  // With the tutorial marked as done the user no longer counts as new, so the next set-up skips
  // that first-time step.
  Preferences::SetInt(B3Handler::kTUTORIAL_DONE, 1);
  setUp(true, true);
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("First time B3 user"))));
}

}  // namespace
