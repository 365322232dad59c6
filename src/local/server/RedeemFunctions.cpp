// Turning points into a cash-out: the request, the checks that stand before it, the code mailed to a new payout
// address, and the cash-out itself. Every answer is an action for the app; a repeat of a request that was already
// carried out answers as the first did and makes nothing twice.
#include <algorithm>
#include <variant>

#include "local/server/Accounts.h"
#include "local/server/Cashouts.h"
#include "local/server/CodeMails.h"
#include "local/server/Ledger.h"
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;
using CodeMails::Purpose;

// The first factor makes the product 64 bits wide, and with it the product with a number of days:
// 25 days are 2,160,000,000 ms, more than a 32-bit int holds.
constexpr qint64 kMsPerDay = qint64{24} * 60 * 60 * 1000;
constexpr qsizetype kLongestWalletField = 64;

Json Action(const char* action, const QString& address = {}) {
  return {{"action", action}, {"verifyEmail", Utf8(address)}};
}

// Used for a new cash-out and for a repeated request alike, so a repeat gets the lnurl again as
// long as the cash-out is still pending on Lightning.
Json Created(const Cashouts& cashouts, const Cashout& cashout) {
  Json answer = Action("cashoutCreated", cashout.address);
  if (cashout.status == Cashouts::kPendingLightning) answer["lnurl"] = Utf8(cashouts.LnurlOf(cashout));
  return answer;
}

/// The catalogue's name of the platform that the app names in upper case.
std::optional<QString> PlatformNamed(const ServerSettings& settings, const QString& transferVia) {
  // Without this, an empty field would match a platform that has no name, because value falls back
  // to an empty text.
  if (transferVia.isEmpty()) return std::nullopt;
  for (const auto& [key, platform] : settings.At("cashout/platforms").items()) {
    QString name = QString::fromStdString(platform.value("name", ""));
    // Returns the catalogue's spelling and not the caller's, since later steps compare it exactly
    // with kLightning and with stored rows.
    if (name.compare(transferVia, Qt::CaseInsensitive) == 0) return name;
  }
  return std::nullopt;
}

bool IsOffered(const ServerSettings& settings, const QString& platform, const QString& symbol) {
  // A platform has to be filed under its name in lower case, "Lightning" under "lightning"; at
  // throws when that key is missing. One without a currencies list offers nothing.
  const Json& entry = settings.At("cashout/platforms").at(Utf8(platform.toLower()));
  const Json& currencies = settings.At("cashout/currencies");
  return std::ranges::any_of(entry.value("currencies", Json::array()), [&](const Json& key) {
    // The platform lists keys of the currency table, while the app sends a symbol, so each key is
    // looked up first. A key that the table lacks is passed over.
    const auto currency = currencies.find(key.get<std::string>());
    return currency != currencies.end() && currency->value("symbol", "") == Utf8(symbol);
  });
}

QString WalletField(const FunctionCall& call, const char* key) {
  const QString value = TextField(call, key);
  if (value.size() > kLongestWalletField) throw FunctionFailure("INVALID_ARGUMENT", std::string(key) + " is too long");
  return value;
}

/// The request of the call, or the action that refuses it for what it names.
std::variant<PayoutRequest, Json> RequestOf(const FunctionCall& call) {
  const ServerSettings& settings = call.server.settings;
  const auto platform = PlatformNamed(settings, TextField(call, "transferVia"));
  const QString currency = TextField(call, "currency");
  if (!platform || !IsOffered(settings, *platform, currency)) return Action("unavailable");

  const QString given = TextField(call, "email");
  const QString address = Accounts::NormalEmail(given);
  // A Lightning cash-out pays its link; an address there only gets the notices.
  const bool needsAddress = *platform != Cashouts::kLightning;
  // NormalEmail giving an empty text means that there is no usable address. On Lightning a blank
  // field passes, but something typed that yields no address is still refused, and goes back as it
  // was typed.
  if (address.isEmpty() && (needsAddress || !given.trimmed().isEmpty())) return Action("invalidEmail", given);

  PayoutRequest request{.address = address, .platform = *platform, .currency = currency};
  // On other platforms these four stay empty, so Matches finds equal wallet ids there.
  if (*platform == Cashouts::kLightning) {
    request.walletId = WalletField(call, "walletId");
    request.recentlyInstalled = WalletField(call, "recentlyInstalled");
    request.promoted = WalletField(call, "promoted");
    request.recommended = WalletField(call, "recommended");
  }
  return request;
}

// The fields recentlyInstalled, promoted and recommended are left out, so a repeat that differs in
// them alone is still the same cash-out.
bool Matches(const Cashout& cashout, const PayoutRequest& request) {
  return cashout.platform == request.platform && cashout.currency == request.currency &&
         cashout.address == request.address && cashout.walletId == request.walletId;
}

/// The action that stops a cash-out now; none when it may be made.
std::optional<Json> Obstacle(const FunctionCall& call, const Cashouts& cashouts, const PayoutRequest& request) {
  const ServerSettings& settings = call.server.settings;
  const QString& uid = call.User().uid;
  // Nothing is no cash-out, whatever the minimum.
  const std::int64_t minimum = std::max<std::int64_t>(settings.Integer("economy/minCashoutPoints"), 1);
  if (Ledger(call.server.database).BalanceOf(uid) < minimum) {
    return Action("belowMinimumPoints");
  }
  // A player without an earlier cash-out skips the wait. Otherwise an open one blocks whatever its
  // age, and a closed one blocks until NextAvailableAt.
  if (const auto last = cashouts.LatestOf(uid);
      last && (cashouts.OpenOf(uid) || call.server.nowMs < cashouts.NextAvailableAt(*last))) {
    return Action("tooSoon");
  }
  const auto country = call.server.database.QueryOne("SELECT country FROM players WHERE uid = ?", {uid});
  if (!country || country->IsNull(0)) return Action("countryVerification");

  // The rules below are about payout addresses, and Lightning may have none.
  if (request.platform == Cashouts::kLightning) return std::nullopt;
  const QString& address = request.address;
  if (cashouts.IsUsedByClosedAccount(address)) return Action("emailAccountClosed", address);
  // With a limit of 2, an address that one other account uses still passes, and one that two
  // others use is refused.
  if (cashouts.OtherAccountsUsing(address, uid) >= settings.Integer("cashout/accountsPerAddress")) {
    return Action("emailAlreadyUsed", address);
  }
  // With 30 days, use by another account counts from 2,592,000,000 ms before now.
  const qint64 since = call.server.nowMs - settings.Integer("cashout/addressReuseDays") * kMsPerDay;
  if (cashouts.IsUsedByAnotherSince(address, uid, since)) return Action("emailTooSoon", address);
  return std::nullopt;
}

// The request that waits for its code.

struct WaitingRequest {
  PayoutRequest request;
  /// Set once the code was confirmed and the cash-out made.
  QString cashoutId;
};

std::optional<WaitingRequest> WaitingOf(const FunctionCall& call) {
  const auto row = call.server.database.QueryOne(
      "SELECT address, platform, currency, wallet_id, recently_installed, promoted, recommended, cashout_id "
      "FROM cashout_requests WHERE uid = ?",
      {call.User().uid});
  if (!row) return std::nullopt;
  // The order follows the columns of the SELECT above. The cashout_id is NULL until the cash-out
  // is made, and the callers take an empty cashoutId for that state.
  return WaitingRequest{.request = {.address = row->Text(0),
                                    .platform = row->Text(1),
                                    .currency = row->Text(2),
                                    .walletId = row->Text(3),
                                    .recentlyInstalled = row->Text(4),
                                    .promoted = row->Text(5),
                                    .recommended = row->Text(6)},
                        .cashoutId = row->Text(7)};
}

// Call this once a code is on its way. Writing NULL as cashout_id marks the request as not carried
// out, also when it replaces one that was.
void KeepWaiting(const FunctionCall& call, const PayoutRequest& request) {
  call.server.database.Execute(
      "INSERT OR REPLACE INTO cashout_requests (uid, address, platform, currency, wallet_id, recently_installed, "
      "promoted, recommended, cashout_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL)",
      {call.User().uid, request.address, request.platform, request.currency, request.walletId,
       request.recentlyInstalled, request.promoted, request.recommended});
}

// The request and its code go together, so that neither is left without the other.
void DropWaiting(const FunctionCall& call) {
  call.server.database.Execute("DELETE FROM cashout_requests WHERE uid = ?", {call.User().uid});
  call.server.Codes().Forget(call.User().uid, CodeMails::NameOf(Purpose::CashoutEmail));
}

/// A first address on the platform is verified; a change of address is confirmed.
const char* CodeActionFor(const FunctionCall& call, const PayoutRequest& request) {
  // Looks at the platform alone and not at the address: with an earlier cash-out there, a new
  // address counts as a change.
  const bool hasUsedPlatform = call.server.database
                                   .QueryOne("SELECT 1 FROM cashouts WHERE uid = ? AND platform = ? LIMIT 1",
                                             {call.User().uid, request.platform})
                                   .has_value();
  return hasUsedPlatform ? "cashoutEmailConfirmation" : "cashoutEmailVerification";
}

Json AskForCode(const FunctionCall& call, const PayoutRequest& request) {
  const QString uid = call.User().uid;
  const QString purpose = CodeMails::NameOf(Purpose::CashoutEmail);
  // The same request again, a second tap say, waits for the code already sent rather than voiding it.
  const auto waiting = WaitingOf(call);
  // All four must hold: a request is stored, it is not yet carried out, it equals this one, and
  // the code on file went to this address. Otherwise a new code is sent.
  const bool isSameRequest = waiting && waiting->cashoutId.isEmpty() && waiting->request == request &&
                             call.server.Codes().AddressOf(uid, purpose) == request.address;
  if (!isSameRequest) {
    // The request is stored only after Send succeeded. When it fails, an older waiting request is
    // dropped too, and the player has to start again.
    if (!CodeMails::Send(call.server, uid, Purpose::CashoutEmail, request.address)) {
      DropWaiting(call);
      return Action("retriesExhausted", request.address);
    }
    KeepWaiting(call, request);
  }
  return Action(CodeActionFor(call, request), request.address);
}

Json RedeemZorvoPoints(const FunctionCall& call) {
  if (call.User().isGuest) return Action("unavailable");
  auto parsed = RequestOf(call);
  if (const Json* refusal = std::get_if<Json>(&parsed)) return *refusal;
  const PayoutRequest& request = std::get<PayoutRequest>(parsed);

  Cashouts cashouts(call.server);
  // Has to come before Obstacle, which answers tooSoon while a cash-out is open and would turn a
  // repeated request into a refusal.
  if (const auto open = cashouts.OpenOf(call.User().uid); open && Matches(*open, request)) {
    return Created(cashouts, *open);
  }
  if (auto obstacle = Obstacle(call, cashouts, request)) return std::move(*obstacle);
  // An address that the player has already used on this platform needs no code, and neither does
  // Lightning.
  const bool needsCode =
      request.platform != Cashouts::kLightning && !cashouts.HasUsed(call.User().uid, request.platform, request.address);
  if (needsCode) return AskForCode(call, request);
  return Created(cashouts, cashouts.Create(call.User().uid, request));
}

/// No request waits: the code of a cash-out that was made already answers as it did then.
Json AfterTheFact(const FunctionCall& call, const std::optional<WaitingRequest>& done, const QString& platform,
                  const QString& currency) {
  if (!done || done->cashoutId.isEmpty() || done->request.platform != platform || done->request.currency != currency) {
    return Action("unavailable");
  }
  Cashouts cashouts(call.server);
  const auto latest = cashouts.LatestOf(call.User().uid);
  // A later cash-out may have followed, for instance on Lightning, which leaves this row alone.
  // The old request then no longer answers for the latest one.
  if (!latest || latest->id != done->cashoutId) return Action("unavailable");
  return Created(cashouts, *latest);
}

Json HandleVerificationCode(const FunctionCall& call) {
  if (call.User().isGuest) return Action("unavailable");
  // An unknown platform becomes an empty text, which equals no stored platform, so it ends in the
  // unavailable answers below.
  const QString platform = PlatformNamed(call.server.settings, TextField(call, "transferVia")).value_or(QString());
  const QString currency = TextField(call, "currency");
  const QString code = TextField(call, "code");
  const auto waiting = WaitingOf(call);
  if (!waiting || !waiting->cashoutId.isEmpty()) return AfterTheFact(call, waiting, platform, currency);
  // Refers to the local copy in waiting and not to the table, so the address can still be used in
  // an answer after DropWaiting.
  const PayoutRequest& request = waiting->request;
  // A code for another cash-out than the one waiting leaves it waiting, its tries untouched.
  if (request.platform != platform || request.currency != currency) return Action("unavailable");

  const QString uid = call.User().uid;
  switch (call.server.Codes().Check(uid, CodeMails::NameOf(Purpose::CashoutEmail), code, call.server.nowMs)) {
    case OneTimeCodes::Verdict::Right: break;
    case OneTimeCodes::Verdict::Wrong: return Action("codeWrongRetry", request.address);
    case OneTimeCodes::Verdict::Exhausted: DropWaiting(call); return Action("retriesExhausted", request.address);
    // The request stays stored and a new code goes to the same address, so the app asks for a code
    // once more instead of for a new request.
    case OneTimeCodes::Verdict::Expired:
      if (!CodeMails::Send(call.server, uid, Purpose::CashoutEmail, request.address)) {
        DropWaiting(call);
        return Action("retriesExhausted", request.address);
      }
      return Action(CodeActionFor(call, request), request.address);
    case OneTimeCodes::Verdict::None: DropWaiting(call); return Action("unavailable", request.address);
  }

  // Time has passed since the request: everything but the address is checked again.
  Cashouts cashouts(call.server);
  // Obstacle runs in full, its address rules included, as the balance or the use of the address
  // may have changed meanwhile. The parsing and the catalogue check of RequestOf are not repeated.
  if (auto obstacle = Obstacle(call, cashouts, request)) {
    DropWaiting(call);
    return std::move(*obstacle);
  }
  const Cashout cashout = cashouts.Create(uid, request);
  // The row is kept and marked with the cash-out's id instead of being deleted, so that
  // AfterTheFact can answer when the same code is sent again.
  call.server.database.Execute("UPDATE cashout_requests SET cashout_id = ? WHERE uid = ?", {cashout.id, uid});
  return Created(cashouts, cashout);
}

}  // namespace

// Both functions read call.User() at once, so both entries ask for a user.
void AddRedeemFunctions(FunctionTable& table) {
  table["zorvosdk-redeemZorvoPoints"] = {.needsUser = true, .run = RedeemZorvoPoints};
  table["handleVerificationCode_V2"] = {.needsUser = true, .run = HandleVerificationCode};
}

}  // namespace ServerFunctions
