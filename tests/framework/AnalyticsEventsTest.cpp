/*
 * Sends analytics events and compares their names and parameters, and the console lines written
 * along with them, with exact texts. The fixture reads the events back from the driver's journal
 * and dumps the parameters as JSON, so the order of the keys and the type of each value count as
 * well. The last test holds events back until the framework's hooks report that analytics is
 * ready.
 */
#include "framework/FrameworkHooks.h"
#include "framework/analytics/AnalyticsEvents.h"
#include "framework/logging/QueuedLogMessages.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using namespace AnalyticsEvents;

namespace {

class SharedAnalyticsEvents : public Test {
 protected:
  SharedAnalyticsEvents() {
    app.DefineScene("empty", "Item {}");
    app.Start("empty");
    // Leaves out what starting the app wrote, as the tests compare the console as a whole.
    app.ClearConsole();
  }

  /// Each is "name parameters". Log lines are left out.
  QStringList Sent() const {
    QStringList sent;
    for (const Json& event : app.Journal("analytics")) {
      const auto name = event["name"].get<QString>();
      if (name != "debug_log") sent << Format("{0} {1}", name, event["parameters"].dump());
    }
    return sent;
  }

  Driver app;
};

TEST_F(SharedAnalyticsEvents, WalletEventsCarryTheirFlagsAsTexts) {
  const Wallet wallet{.walletId = "w", .storeUrl = "store:w", .isRecentlyInstalled = true};
  // Three flags go in and four come out: promoted, recommended and pending are the arguments, here
  // true, false and false, while "recent" is the wallet's own isRecentlyInstalled. They are sent
  // as the texts "True" and "False", not as JSON booleans.
  SendLnWalletLaunched(wallet, true, false, false);
  SendLnWalletStoreClick(wallet, false, true);
  SendLnWalletRecentlyInstalled(wallet, true, false);
  EXPECT_THAT(Sent(), ElementsAre(R"(ln_wallet_launch {"wallet_id":"w","promoted":"True","recommended":"False",)"
                                  R"("recent":"True","pending":"False"})",
                                  R"(ln_wallet_store_click {"wallet_id":"w","promoted":"False","recommended":"True",)"
                                  R"("open_url":"store:w"})",
                                  R"(ln_recent_wallet {"wallet_id":"w","promoted":"True","recommended":"False"})"));
  EXPECT_THAT(app.ConsoleLines(),
              ElementsAre("AnalyticsEvents: ln wallet launched: w; promoted True; recommended False; pending False",
                          HasText("store click: w; promoted False"), HasText("recently installed: w; promoted True")));
}

TEST_F(SharedAnalyticsEvents, NoWalletSendsNothingAndAPseudoWalletOnlyItsLaunch) {
  // The first round has no wallet, the second a pseudo wallet. The checks after the loop cover
  // both: a single launch and two errors that name p mean that the round without a wallet sent no
  // event and logged no error.
  for (const auto& wallet : {std::optional<Wallet>(), std::optional(Wallet{.walletId = "p", .isPseudoWallet = true})}) {
    SendLnWalletLaunched(wallet, true, true, true);
    SendLnWalletStoreClick(wallet, true, true);
    SendLnWalletRecentlyInstalled(wallet, true, true);
  }
  EXPECT_THAT(Sent(), ElementsAre(HasText("ln_wallet_launch")));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("store click for pseudo wallet p"), HasText("installed for pseudo wallet p")));
}

TEST_F(SharedAnalyticsEvents, AdRevenueSendsWhatIsAbsentAsEmptyText) {
  // No network name and no creative id are given, and both arrive as "". The revenue is sent
  // twice, as "ad_revenue" and as "value".
  SendAdRevenueEvent({.adUnitId = "unit", .adType = "Rewarded", .revenueUsd = 0.25, .precision = "exact"});
  EXPECT_THAT(Sent(), ElementsAre(R"(ad_revenue_paid {"ad_type":"Rewarded","ad_revenue":0.25,"precision":"exact",)"
                                  R"("ad_network_name":"","ad_unit":"unit","ad_creative_id":"","currency":"USD",)"
                                  R"("value":0.25})"));
  EXPECT_THAT(app.ConsoleLines(), ElementsAre("AnalyticsEvents: AdRevenueEvent[unit]: /Rewarded/; 0.25/exact"));
}

TEST_F(SharedAnalyticsEvents, TheEventsOfStartUpWaitForAnalytics) {
  ULog::QueuedLogMessages::EnsureCreated();
  SendAppOpenedUsingNotification({.notificationId = "Reminder", .action = "play"});
  SendExitReasonEvent(ExitReason::LowMemory, std::nullopt, 42);
  // Gives the events frames in which they could go out too early.
  app.Step(2);
  EXPECT_THAT(Sent(), IsEmpty());

  // Both hooks turn true together, so this does not tell which of them the events waited for.
  FrameworkHooks::Get().isBackendCreated = FrameworkHooks::Get().isAnalyticsEnabled = [] { return true; };
  app.Step(2);
  // The events come out in the order they were sent in. The absent description becomes a text of
  // its own, and the 42 stays a number.
  EXPECT_THAT(Sent(),
              ElementsAre(R"(push_notification_open {"notification_id":"Reminder","notification_action":"play"})",
                          R"(unusual_exit {"reason":"LowMemory","description":"no description","pid":42})"));
}

}  // namespace
