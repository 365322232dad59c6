// The players' cash-outs: made from the whole balance, a platform's processed after a while on the server's clock,
// a Lightning one paid when a wallet claims its withdrawal, or cancelled and refunded before that. No money moves:
// a completed cash-out is only a record of what a real backend would have paid.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

struct ServerContext;

struct Cashout {
  QString id;
  QString uid;
  /// The platform's name as the catalogue has it, such as "Tippet" or "Lightning".
  QString platform;
  /// The currency's symbol, such as "QRV".
  QString currency;
  /// Lower case; may be empty for Lightning.
  QString address;
  std::int64_t points = 0;
  QString amountQrv;
  QString cryptoAmount;
  QString status;
  qint64 createdAtMs = 0;
  std::optional<qint64> fundsSentAtMs;
  bool userNotified = false;
  QString walletId;
};

/// What a player asks to be paid, and where.
struct PayoutRequest {
  QString address;
  QString platform;
  QString currency;
  QString walletId;
  QString recentlyInstalled;
  QString promoted;
  QString recommended;

  bool operator==(const PayoutRequest&) const = default;
};

class Cashouts {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr auto kPending = "PENDING";
  static constexpr auto kPendingLightning = "PENDING_LIGHTNING";
  static constexpr auto kComplete = "COMPLETE";
  static constexpr auto kCancelled = "CANCELLED";
  static constexpr auto kLightning = "Lightning";
  static constexpr auto kSats = "SATS";
  /// Where a wallet fetches the withdrawal of a Lightning cash-out: this, then its withdrawal key.
  static constexpr auto kWithdrawPath = "/lnurl/withdraw/";

  /// Completes the platform cash-outs whose processing time has passed, so that every read sees them done.
  explicit Cashouts(const ServerContext& server);

  /// The newest that was not cancelled.
  std::optional<Cashout> LatestOf(const QString& uid) const;
  /// The newest, cancelled or not.
  std::optional<Cashout> NewestOf(const QString& uid) const;
  /// The one under way, which blocks another.
  std::optional<Cashout> OpenOf(const QString& uid) const;
  /// The address of the newest cash-out on each platform, by the platform's name in lower case.
  Json AddressesOf(const QString& uid) const;
  /// When the waiting time after `last` ends, or a platform cash-out will have been processed, whichever is later.
  qint64 NextAvailableAt(const Cashout& last) const;

  /// Takes the whole balance, which must be more than zero, with its ledger row.
  Cashout Create(const QString& uid, const PayoutRequest& request);
  /// An open Lightning cash-out goes back to the balance, with its ledger row; its withdrawal is void.
  std::int64_t Cancel(const Cashout& cashout);
  /// Pays an open Lightning cash-out to the invoice. False when it is no longer open.
  bool Claim(const Cashout& cashout, const QString& invoice);
  /// Marks completed cash-outs of the player as seen: the one named, or the newest without a name. Returns how many
  /// changed.
  int MarkSeen(const QString& uid, const QString& cashoutId);

  /// The "lastCashout" of the cash-out configuration.
  Json Describe(const Cashout& cashout) const;
  /// The withdrawal link of an open Lightning cash-out, which pays whoever holds it; empty for any other.
  QString LnurlOf(const Cashout& cashout) const;
  /// The 32-byte withdrawal key in hex, made from the cash-out's salt with the server's key.
  QString WithdrawKeyOf(const Cashout& cashout) const;
  std::optional<Cashout> FindByWithdrawKey(const QString& key) const;
  /// The withdrawal's amount in millisatoshis.
  std::int64_t MillisatoshisOf(const Cashout& cashout) const;

  // An address rules only platform cash-outs, which pay to it; a Lightning cash-out pays whoever holds its link.

  /// Other accounts, open or closed, that have cashed out to the address.
  int OtherAccountsUsing(const QString& address, const QString& uid) const;
  bool IsUsedByClosedAccount(const QString& address) const;
  /// Whether another account cashed out to the address at `sinceMs` or later.
  bool IsUsedByAnotherSince(const QString& address, const QString& uid, qint64 sinceMs) const;
  /// Whether the player has cashed out to the address on the platform before, so that it is confirmed.
  bool HasUsed(const QString& uid, const QString& platform, const QString& address) const;

 private:
  std::optional<Cashout> One(const char* where, const QString& value) const;
  void CompleteDue();

  const ServerContext& _server;
};
