/*
 * Writes the rows of point movements and sums them up again. Record stores amounts without a sign,
 * and the entry's name carries the direction. TotalsOf sorts the sums by that name, and IsBalanced
 * compares its result with the balance in the player's row.
 */
#include "local/server/Ledger.h"

#include <stdexcept>

#include "local/server/SqliteDatabase.h"

// The names are stored in the rows and matched again by TotalsOf, so changing one would drop the
// rows already written from the totals.
QString Ledger::NameOf(Entry entry) {
  switch (entry) {
    case Entry::Game: return "game";
    case Entry::Opening: return "opening";
    case Entry::MovedIn: return "moved_in";
    case Entry::MovedOut: return "moved_out";
    case Entry::CashedOut: return "cashed_out";
    case Entry::Refunded: return "refunded";
    case Entry::Referral: return "referral";
    case Entry::Promo: return "promo";
    case Entry::Follow: return "follow";
    case Entry::Gift: return "gift";
    case Entry::Quest: return "quest";
    case Entry::StreakPoints: return "streak_points";
  }
  return {};
}

void Ledger::Record(const QString& uid, Entry entry, std::int64_t points, qint64 nowMs, const QString& cashoutId) {
  // Zero is refused as well as a negative amount, before anything is written, so a caller must
  // test for an empty grant first, as Follows does.
  if (points <= 0) throw std::logic_error("a ledger row moves more than zero points");
  _database.Execute("INSERT INTO ledger (uid, entry, points, cashout_id, at) VALUES (?, ?, ?, ?, ?)",
                    {uid, NameOf(entry), points, cashoutId.isEmpty() ? SqliteDatabase::Value() : cashoutId, nowMs});
}

// A new entry kind needs its line here as well, or its points are missing from the sums and
// IsBalanced turns false. For example, game 500, moved_in 200 and cashed_out 600 give a Balance()
// of 100. Kinds without rows stay 0.
Ledger::Totals Ledger::TotalsOf(const QString& uid) const {
  Totals totals;
  for (const auto& row : _database.Query("SELECT entry, SUM(points) FROM ledger WHERE uid = ? GROUP BY entry", {uid})) {
    const QString entry = row.Text(0);
    const std::int64_t sum = row.Integer(1);
    if (entry == NameOf(Entry::Game) || entry == NameOf(Entry::Opening)) totals.earned += sum;
    if (entry == NameOf(Entry::Referral) || entry == NameOf(Entry::Promo) || entry == NameOf(Entry::Follow) ||
        entry == NameOf(Entry::Gift) || entry == NameOf(Entry::Quest) || entry == NameOf(Entry::StreakPoints)) {
      totals.earned += sum;
    }
    if (entry == NameOf(Entry::MovedIn)) totals.movedIn += sum;
    if (entry == NameOf(Entry::MovedOut)) totals.movedOut += sum;
    if (entry == NameOf(Entry::CashedOut)) totals.cashedOut += sum;
    if (entry == NameOf(Entry::Refunded)) totals.refunded += sum;
  }
  return totals;
}

// Read from the player's row and not from the ledger, so IsBalanced compares two separate records.
std::int64_t Ledger::BalanceOf(const QString& uid) const {
  const auto row = _database.QueryOne("SELECT points FROM players WHERE uid = ?", {uid});
  return row ? row->Integer(0) : 0;
}

std::int64_t Ledger::PayoutsOf(const QString& uid) const {
  // The literal must stay equal to Cashouts::kCancelled.
  return _database.QueryNumber("SELECT COUNT(*) FROM cashouts WHERE uid = ? AND status <> 'CANCELLED'", {uid});
}
