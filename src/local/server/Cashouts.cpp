#include "local/server/Cashouts.h"

#include <sodium.h>

#include <cmath>

#include "local/server/Bech32.h"
#include "local/server/Ledger.h"
#include "local/server/ServerContext.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"
#include "local/server/TokenSigner.h"

namespace {

constexpr qint64 kMsPerMinute = 60'000;
constexpr qint64 kMillisatoshisPerSatoshi = 1000;
constexpr int kIdBytes = 12;
constexpr int kSaltBytes = 16;
constexpr int kQrvDecimals = 2;
constexpr auto kColumns =
    "id, uid, platform, currency, address, points, amount_qrv, crypto_amount, status, created_at, funds_sent_at, "
    "user_notified, wallet_id";

QString RandomHex(int bytes) {
  QByteArray random(bytes, Qt::Uninitialized);
  randombytes_buf(random.data(), random.size());
  return QString::fromLatin1(random.toHex());
}

Cashout CashoutFrom(const SqliteDatabase::Row& row) {
  return {.id = row.Text(0),
          .uid = row.Text(1),
          .platform = row.Text(2),
          .currency = row.Text(3),
          .address = row.Text(4),
          .points = row.Integer(5),
          .amountQrv = row.Text(6),
          .cryptoAmount = row.Text(7),
          .status = row.Text(8),
          .createdAtMs = row.Integer(9),
          .fundsSentAtMs = row.IsNull(10) ? std::nullopt : std::optional(row.Integer(10)),
          .userNotified = row.Integer(11) != 0,
          .walletId = row.Text(12)};
}

QString Amount(double value, int decimals) {
  return QString::number(value, 'f', decimals);
}

}  // namespace

Cashouts::Cashouts(const ServerContext& server) : _server(server) {
  CompleteDue();
}

void Cashouts::CompleteDue() {
  const qint64 processing = _server.settings.Integer("cashout/processingMinutes") * kMsPerMinute;
  // Funds count as sent when processing ended, however late somebody looks.
  _server.database.Execute(
      "UPDATE cashouts SET status = ?1, funds_sent_at = created_at + ?2 WHERE status = ?3 AND created_at + ?2 <= ?4",
      {QString(kComplete), processing, QString(kPending), _server.nowMs});
}

std::optional<Cashout> Cashouts::One(const char* where, const QString& value) const {
  const std::string sql = std::string("SELECT ") + kColumns + " FROM cashouts WHERE " + where +
                          " ORDER BY created_at DESC, rowid DESC LIMIT 1";
  const auto row = _server.database.QueryOne(sql.c_str(), {value});
  if (!row) return std::nullopt;
  return CashoutFrom(*row);
}

std::optional<Cashout> Cashouts::LatestOf(const QString& uid) const {
  return One("uid = ? AND status <> 'CANCELLED'", uid);
}

std::optional<Cashout> Cashouts::NewestOf(const QString& uid) const {
  return One("uid = ?", uid);
}

std::optional<Cashout> Cashouts::OpenOf(const QString& uid) const {
  return One("uid = ? AND status IN ('PENDING', 'PENDING_LIGHTNING')", uid);
}

Cashouts::Json Cashouts::AddressesOf(const QString& uid) const {
  Json addresses = Json::object();
  // Oldest first, so that the newest of each platform stays.
  for (const auto& row : _server.database.Query(
           "SELECT platform, address FROM cashouts WHERE uid = ? AND status <> 'CANCELLED' AND address <> '' "
           "ORDER BY created_at, rowid",
           {uid})) {
    addresses[Utf8(row.Text(0).toLower())] = Utf8(row.Text(1));
  }
  return addresses;
}

qint64 Cashouts::NextAvailableAt(const Cashout& last) const {
  const ServerSettings& settings = _server.settings;
  const qint64 waited = last.createdAtMs + settings.Integer("economy/cashoutWaitMinutes") * kMsPerMinute;
  if (last.status != kPending) return waited;
  return std::max(waited, last.createdAtMs + settings.Integer("cashout/processingMinutes") * kMsPerMinute);
}

Cashout Cashouts::Create(const QString& uid, const PayoutRequest& request) {
  Ledger ledger(_server.database);
  const std::int64_t points = ledger.BalanceOf(uid);
  if (points <= 0) throw std::logic_error("a cash-out needs points");

  const ServerSettings& settings = _server.settings;
  const double qrv = static_cast<double>(points) * settings.Number("economy/keltrumExchangeRate");
  const std::string payout = "cashout/payouts/" + request.currency.toStdString();
  const double inCurrency = qrv * settings.Number((payout + "/perQrv").c_str());
  const bool isLightning = request.platform == kLightning;
  Cashout cashout{
      .id = "co_" + RandomHex(kIdBytes),
      .uid = uid,
      .platform = request.platform,
      .currency = request.currency,
      .address = request.address,
      .points = points,
      .amountQrv = Amount(qrv, kQrvDecimals),
      .cryptoAmount = Amount(inCurrency, static_cast<int>(settings.Integer((payout + "/decimals").c_str()))),
      .status = isLightning ? kPendingLightning : kPending,
      .createdAtMs = _server.nowMs,
      .walletId = request.walletId};
  const QString salt = isLightning ? RandomHex(kSaltBytes) : QString();
  _server.database.Execute(
      "INSERT INTO cashouts (id, uid, platform, currency, address, points, amount_qrv, crypto_amount, status, "
      "created_at, wallet_id, recently_installed, promoted, recommended, withdraw_salt) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {cashout.id, uid, cashout.platform, cashout.currency, cashout.address, points, cashout.amountQrv,
       cashout.cryptoAmount, cashout.status, cashout.createdAtMs, cashout.walletId, request.recentlyInstalled,
       request.promoted, request.recommended, salt.isEmpty() ? SqliteDatabase::Value() : salt});
  if (isLightning) {
    _server.database.Execute("UPDATE cashouts SET withdraw_key_hash = ? WHERE id = ?",
                             {TokenSigner::HashOfRefreshToken(WithdrawKeyOf(cashout)), cashout.id});
  }
  _server.database.Execute("UPDATE players SET points = points - ? WHERE uid = ?", {points, uid});
  ledger.Record(uid, Ledger::Entry::CashedOut, points, _server.nowMs, cashout.id);
  return cashout;
}

std::int64_t Cashouts::Cancel(const Cashout& cashout) {
  const int changed =
      _server.database.Execute("UPDATE cashouts SET status = ?, withdraw_key_hash = NULL WHERE id = ? AND status = ?",
                               {QString(kCancelled), cashout.id, QString(kPendingLightning)});
  if (changed == 0) return 0;
  _server.database.Execute("UPDATE players SET points = points + ? WHERE uid = ?", {cashout.points, cashout.uid});
  Ledger(_server.database).Record(cashout.uid, Ledger::Entry::Refunded, cashout.points, _server.nowMs, cashout.id);
  return cashout.points;
}

bool Cashouts::Claim(const Cashout& cashout, const QString& invoice) {
  // The status changes only from open, so that a second claim of the same withdrawal finds nothing to pay.
  return _server.database.Execute(
             "UPDATE cashouts SET status = ?, funds_sent_at = ?, invoice = ?, withdraw_key_hash = NULL "
             "WHERE id = ? AND status = ?",
             {QString(kComplete), _server.nowMs, invoice, cashout.id, QString(kPendingLightning)}) == 1;
}

int Cashouts::MarkSeen(const QString& uid, const QString& cashoutId) {
  if (!cashoutId.isEmpty()) {
    return _server.database.Execute(
        "UPDATE cashouts SET user_notified = 1 WHERE uid = ? AND id = ? AND status = ? AND user_notified = 0",
        {uid, cashoutId, QString(kComplete)});
  }
  const auto latest = LatestOf(uid);
  if (!latest || latest->status != kComplete) return 0;
  return _server.database.Execute("UPDATE cashouts SET user_notified = 1 WHERE id = ? AND user_notified = 0",
                                  {latest->id});
}

Cashouts::Json Cashouts::Describe(const Cashout& cashout) const {
  const std::string symbol = Utf8(cashout.currency);
  std::string cryptoName = symbol;
  for (const auto& [key, currency] : _server.settings.At("cashout/currencies").items()) {
    if (currency.value("symbol", "") == symbol) cryptoName = currency.value("name", symbol);
  }
  Json described = {{"cashoutId", Utf8(cashout.id)},
                    {"status", Utf8(cashout.status)},
                    {"cashoutEmail", Utf8(cashout.address)},
                    {"transferVia", Utf8(cashout.platform)},
                    {"cryptoName", cryptoName},
                    {"cryptoSymbol", symbol},
                    {"cryptoAmount", Utf8(cashout.cryptoAmount)},
                    {"amountQrv", Utf8(cashout.amountQrv)},
                    {"fundsSentAt", cashout.fundsSentAtMs.value_or(0)},
                    {"userInAppNotified", cashout.userNotified},
                    {"walletId", Utf8(cashout.walletId)}};
  if (cashout.status == kPendingLightning) described["lnurl"] = Utf8(LnurlOf(cashout));
  return described;
}

QString Cashouts::WithdrawKeyOf(const Cashout& cashout) const {
  const auto salt = _server.database.QueryOne("SELECT withdraw_salt FROM cashouts WHERE id = ?", {cashout.id});
  if (!salt || salt->IsNull(0)) return {};
  return QString::fromLatin1(
      _server.tokens.KeyedHash(("lightning withdrawal\n" + cashout.id + "\n" + salt->Text(0)).toUtf8()).toHex());
}

QString Cashouts::LnurlOf(const Cashout& cashout) const {
  if (cashout.status != kPendingLightning) return {};
  const QString address = _server.baseUrl + kWithdrawPath + WithdrawKeyOf(cashout);
  return Bech32::Encode("lnurl", address.toUtf8()).toUpper();
}

std::optional<Cashout> Cashouts::FindByWithdrawKey(const QString& key) const {
  if (key.isEmpty()) return std::nullopt;
  return One("withdraw_key_hash = ?", TokenSigner::HashOfRefreshToken(key));
}

std::int64_t Cashouts::MillisatoshisOf(const Cashout& cashout) const {
  // A cash-out in sats pays what it told the player; any other pays its value at today's rate.
  const std::int64_t sats =
      cashout.currency == kSats
          ? cashout.cryptoAmount.toLongLong()
          : std::llround(cashout.amountQrv.toDouble() * _server.settings.Number("cashout/payouts/SATS/perQrv"));
  return sats * kMillisatoshisPerSatoshi;
}

int Cashouts::OtherAccountsUsing(const QString& address, const QString& uid) const {
  return static_cast<int>(_server.database.QueryNumber(
      "SELECT COUNT(DISTINCT uid) FROM cashouts WHERE address = ? AND uid <> ? AND platform <> 'Lightning'",
      {address, uid}));
}

bool Cashouts::IsUsedByClosedAccount(const QString& address) const {
  return _server.database
      .QueryOne(
          "SELECT 1 FROM cashouts WHERE address = ? AND platform <> 'Lightning' AND "
          "uid NOT IN (SELECT uid FROM accounts) LIMIT 1",
          {address})
      .has_value();
}

bool Cashouts::IsUsedByAnotherSince(const QString& address, const QString& uid, qint64 sinceMs) const {
  return _server.database
      .QueryOne(
          "SELECT 1 FROM cashouts WHERE address = ? AND uid <> ? AND platform <> 'Lightning' AND created_at >= ? "
          "LIMIT 1",
          {address, uid, sinceMs})
      .has_value();
}

bool Cashouts::HasUsed(const QString& uid, const QString& platform, const QString& address) const {
  return _server.database
      .QueryOne("SELECT 1 FROM cashouts WHERE uid = ? AND platform = ? AND address = ? LIMIT 1",
                {uid, platform, address})
      .has_value();
}
