// The record of every change of a player's points: each change writes its row in the same transaction as the
// change, so that the rows always add up to the balance.
#pragma once

#include <QString>

#include <cstdint>

class SqliteDatabase;

class Ledger {
 public:
  enum class Entry {
    /// Points that a finished game earned.
    Game,
    /// The balance of a player who had points before the ledger was kept.
    Opening,
    /// A guest's points that came with the guest when it was linked, and the same points leaving the guest.
    MovedIn,
    MovedOut,
    /// Points taken by a cash-out, and given back when it is cancelled.
    CashedOut,
    Refunded,
    /// Points that a referral, a promo or verification code, or a follow of the maker's page granted.
    Referral,
    Promo,
    Follow,
    /// Points of a gift that the notification centre offered.
    Gift,
    /// Points of a claimed quest, and streak points redeemed into the balance.
    Quest,
    StreakPoints,
  };

  /// The sums of one account's rows, each 0 or more.
  struct Totals {
    std::int64_t earned = 0;
    std::int64_t movedIn = 0;
    std::int64_t refunded = 0;
    std::int64_t cashedOut = 0;
    std::int64_t movedOut = 0;

    /// What the rows say the balance is.
    std::int64_t Balance() const { return earned + movedIn + refunded - cashedOut - movedOut; }
  };

  explicit Ledger(SqliteDatabase& database) : _database(database) {}

  /// `points` is more than zero; the entry says which way they went. `cashoutId` names the cash-out of a cash-out or
  /// refund row.
  void Record(const QString& uid, Entry entry, std::int64_t points, qint64 nowMs, const QString& cashoutId = {});

  Totals TotalsOf(const QString& uid) const;
  /// The balance that the player's row holds; 0 without a row.
  std::int64_t BalanceOf(const QString& uid) const;
  /// Whether earned + moved in + refunded = balance + cashed out + moved out.
  bool IsBalanced(const QString& uid) const { return TotalsOf(uid).Balance() == BalanceOf(uid); }
  /// Cash-outs that were not cancelled: each is paid, or will be.
  std::int64_t PayoutsOf(const QString& uid) const;

  static QString NameOf(Entry entry);

 private:
  SqliteDatabase& _database;
};
