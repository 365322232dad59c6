/*
 * Turns notification, wallet, process exit and ad revenue data into named analytics events with
 * flat parameter lists. The wallet senders check their input, write a readable log line and then
 * go through one helper, which gives their events the same leading parameters. The exit and
 * revenue senders log a line and build their own lists, while the notification sender hands its
 * event straight to ULog.
 */
#include "framework/analytics/AnalyticsEvents.h"

#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/threading/ThreadDetect.h"

namespace AnalyticsEvents {
namespace {

// Made on the first call, so it does not depend on the order in which static objects of other
// source files are initialised.
const ULogPrefixer& Logger() {
  static const auto logger = ULogPrefixer::Get("AnalyticsEvents");
  return logger;
}

QString Text(bool value) {
  return Format("{0}", value);
}

// The shared parameters come first and `more` follows in the caller's order, with no search for
// repeated names, so extras need names of their own. A launch event thus carries wallet_id,
// promoted, recommended, recent, pending.
void SendWalletEvent(const QString& name, const Wallet& wallet, bool promoted, bool recommended,
                     const Analytics::Parameters& more = {}) {
  Analytics::Parameters parameters{
      {"wallet_id", wallet.walletId}, {"promoted", Text(promoted)}, {"recommended", Text(recommended)}};
  parameters.insert(parameters.end(), more.begin(), more.end());
  Logger().LogEvent(name, parameters);
}

}  // namespace

void SendAppOpenedUsingNotification(const LaunchData& launchData) {
  ULog::LogEvent("push_notification_open",
                 {{"notification_id", launchData.notificationId}, {"notification_action", launchData.action}});
}

void SendLnWalletLaunched(const std::optional<Wallet>& wallet, bool promoted, bool recommended, bool cashoutIsPending) {
  if (!wallet) return;
  Logger().LogLong(Format("ln wallet launched: {0}; promoted {1}; recommended {2}; pending {3}", wallet->walletId,
                          promoted, recommended, cashoutIsPending));
  SendWalletEvent("ln_wallet_launch", *wallet, promoted, recommended,
                  {{"recent", Text(wallet->isRecentlyInstalled)}, {"pending", Text(cashoutIsPending)}});
}

void SendLnWalletStoreClick(const std::optional<Wallet>& wallet, bool promoted, bool recommended) {
  if (!wallet) return;
  const QString& id = wallet->walletId;
  // Returns after the error line, so neither the click line nor the event goes out.
  if (wallet->isPseudoWallet) return Logger().LogError("Tried to log store click for pseudo wallet " + id);
  Logger().Log(Format("ln wallet store click: {0}; promoted {1}; recommended {2}", id, promoted, recommended));
  SendWalletEvent("ln_wallet_store_click", *wallet, promoted, recommended, {{"open_url", wallet->storeUrl}});
}

void SendLnWalletRecentlyInstalled(const std::optional<Wallet>& wallet, bool promoted, bool recommended) {
  if (!wallet) return;
  const QString& id = wallet->walletId;
  if (wallet->isPseudoWallet) return Logger().LogError("Tried to log recently installed for pseudo wallet " + id);
  Logger().Log(Format("ln wallet recently installed: {0}; promoted {1}; recommended {2}", id, promoted, recommended));
  SendWalletEvent("ln_recent_wallet", *wallet, promoted, recommended);
}

void SendExitReasonEvent(ExitReason reason, const std::optional<QString>& description, int pid) {
  ThreadDetect::ThrowIfNotMainThread();
  // Only an absent description gets the default text; one that is present but empty is sent empty.
  const QString text = description.value_or("no description");
  Logger().LogLong(Format("logging exit reason {0}; desc {1}; pid {2}", reason, text, pid));
  Logger().LogEventQueued("unusual_exit", {{"reason", EnumName(reason)}, {"description", text}, {"pid", qint64{pid}}});
}

void SendAdRevenueEvent(const AdRevenue& ad) {
  Logger().LogLong(Format("AdRevenueEvent[{0}]: {1}/{2}/{3}; {4}/{5}", ad.adUnitId, ad.adNetwork, ad.adType,
                          ad.creativeId, ad.revenueUsd, ad.precision));
  // The same amount goes out under two names: 0.02 arrives as ad_revenue 0.02 and as value 0.02
  // with currency USD. Nothing is converted here, so the caller must supply dollars.
  Logger().LogEvent("ad_revenue_paid", {{"ad_type", ad.adType},
                                        {"ad_revenue", ad.revenueUsd},
                                        {"precision", ad.precision},
                                        {"ad_network_name", ad.adNetwork},
                                        {"ad_unit", ad.adUnitId},
                                        {"ad_creative_id", ad.creativeId},
                                        {"currency", QString("USD")},
                                        {"value", ad.revenueUsd}});
}

}  // namespace AnalyticsEvents

#include "moc_AnalyticsEvents.cpp"
