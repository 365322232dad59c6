// Whether the player can cash out now, what for, and the record of the last cash-out; the player's having seen a
// completed one; and cancelling a Lightning cash-out that no wallet has claimed.
#include <QLocale>

#include "local/server/Cashouts.h"
#include "local/server/Ledger.h"
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

/// Why a cash-out cannot be made now, or "NONE"; and until when, for a wait.
struct Availability {
  const char* code;
  qint64 nextAt;
};

Availability AvailabilityOf(const FunctionCall& call, const Cashouts& cashouts) {
  const Account& user = call.User();
  const qint64 now = call.server.nowMs;
  // A guest hears of its points like anybody, so that the dashboard offers the cash-out, whose view then asks the
  // guest to sign in; "NO_AUTH" would switch the dashboard's cash-out card off. A guest never has a cash-out.
  const auto last = user.isGuest ? std::nullopt : cashouts.LatestOf(user.uid);
  const qint64 nextAt = last ? cashouts.NextAvailableAt(*last) : now;
  if (last && (cashouts.OpenOf(user.uid) || now < nextAt)) return {"TOO_SOON", nextAt};
  const std::int64_t minimum = std::max<std::int64_t>(call.server.settings.Integer("economy/minCashoutPoints"), 1);
  if (Ledger(call.server.database).BalanceOf(user.uid) < minimum) return {"BELOW_MINIMUM_POINTS", nextAt};
  return {"NONE", nextAt};
}

/// The wallets' offer pictures are named in the settings by their paths under the media route, as "promoBannerFiles";
/// the answer names them by address, as "promoBannerUrls", in the entry's order.
Json WalletWhitelist(const ServerContext& server, const Json& whitelist) {
  static const std::map<std::string, std::string> kUrlKeys = {{"promoBannerFiles", "promoBannerUrls"},
                                                              {"promoDetailFiles", "promoDetailUrls"},
                                                              {"promoCashoutFiles", "promoCashoutUrls"}};
  Json wallets = Json::object();
  for (const auto& [walletId, entry] : whitelist.items()) {
    if (!entry.is_object()) {
      wallets[walletId] = entry;
      continue;
    }
    Json answered = Json::object();
    for (const auto& [key, value] : entry.items()) {
      const auto urlKey = kUrlKeys.find(key);
      if (urlKey == kUrlKeys.end() || !value.is_array()) {
        answered[key] = value;
        continue;
      }
      Json urls = Json::array();
      for (const Json& file : value) {
        if (!file.is_string()) {
          urls.push_back(file);
          continue;
        }
        urls.push_back(Utf8(server.baseUrl + "/media/" + QString::fromStdString(file.get<std::string>())));
      }
      answered[urlKey->second] = urls;
    }
    wallets[walletId] = answered;
  }
  return wallets;
}

Json CashoutConfig(const FunctionCall& call) {
  const ServerSettings& settings = call.server.settings;
  const Cashouts cashouts(call.server);
  const Availability availability = AvailabilityOf(call, cashouts);
  const auto last = call.User().isGuest ? std::nullopt : cashouts.LatestOf(call.User().uid);
  return {{"isCashoutAvailable", std::string_view(availability.code) == "NONE"},
          {"nextCashoutAvailableAt", availability.nextAt},
          {"unavailableCashoutCode", availability.code},
          {"minRequiredPoints", settings.Integer("economy/minCashoutPoints")},
          {"exchangeRate", settings.Number("economy/exchangeRate")},
          {"keltrumExchangeRate", settings.Number("economy/keltrumExchangeRate")},
          {"lastCashout", last ? cashouts.Describe(*last) : Json::object()},
          {"currencies", settings.At("cashout/currencies")},
          {"platforms", settings.At("cashout/platforms")},
          {"lastCashoutEmails", call.User().isGuest ? Json::object() : cashouts.AddressesOf(call.User().uid)},
          {"lightningWalletRecs", settings.At("cashout/lightningWalletRecs")},
          {"lightningWalletWhitelist", WalletWhitelist(call.server, settings.At("cashout/lightningWalletWhitelist"))},
          {"pendingReviewMessage", ""}};
}

/// The app calls this twice when the player closes the completion screen, with the cash-out's id and without: both
/// mark the same cash-out, and a repeat changes nothing.
Json UserNotifiedOfCashout(const FunctionCall& call) {
  Cashouts cashouts(call.server);
  return {{"notified", cashouts.MarkSeen(call.User().uid, TextField(call, "cashoutId")) > 0}};
}

Json Cancelled(std::int64_t points) {
  return {{"status", "SUCCESS"}, {"refundedPoints", Utf8(QLocale(QLocale::English).toString(points))}};
}

Json CancelLightningCashOut(const FunctionCall& call) {
  const QString& uid = call.User().uid;
  Cashouts cashouts(call.server);
  if (const auto open = cashouts.OpenOf(uid); open && open->status == Cashouts::kPendingLightning) {
    return Cancelled(cashouts.Cancel(*open));
  }
  // A repeat of a cancel whose answer was lost: the cash-out is cancelled and refunded, once.
  if (const auto newest = cashouts.NewestOf(uid);
      newest && newest->status == Cashouts::kCancelled && newest->platform == Cashouts::kLightning) {
    return Cancelled(newest->points);
  }
  // Claimed already, or nothing to cancel.
  return {{"status", "FAILED"}};
}

}  // namespace

void AddCashoutFunctions(FunctionTable& table) {
  table["zorvosdk-cashoutConfig"] = {.needsUser = true, .run = CashoutConfig};
  table["userNotifiedOfCashout"] = {.needsUser = true, .run = UserNotifiedOfCashout};
  table["zorvosdk-cancelLightningCashOut"] = {.needsUser = true, .run = CancelLightningCashOut};
}

}  // namespace ServerFunctions
