// Whether the player can cash out now, what for, and the record of the last cash-out.
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

/// Nobody has cashed out yet, so nobody waits: the waiting period begins with a cash-out.
Json CashoutConfig(const FunctionCall& call) {
  const ServerSettings& settings = call.server.settings;
  return {{"isCashoutAvailable", true},
          {"nextCashoutAvailableAt", call.server.nowMs},
          {"unavailableCashoutCode", "NONE"},
          {"minRequiredPoints", settings.Integer("economy/minCashoutPoints")},
          {"exchangeRate", settings.Number("economy/exchangeRate")},
          {"keltrumExchangeRate", settings.Number("economy/keltrumExchangeRate")},
          {"lastCashout", Json::object()},
          {"currencies", settings.At("cashout/currencies")},
          {"platforms", settings.At("cashout/platforms")},
          {"lastCashoutEmails", Json::object()},
          {"lightningWalletRecs", settings.At("cashout/lightningWalletRecs")},
          {"lightningWalletWhitelist", settings.At("cashout/lightningWalletWhitelist")},
          {"pendingReviewMessage", ""}};
}

}  // namespace

void AddCashoutFunctions(FunctionTable& table) {
  table["zorvosdk-cashoutConfig"] = {.needsUser = true, .run = CashoutConfig};
}

}  // namespace ServerFunctions
