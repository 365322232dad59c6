#include "local/server/Offers.h"

#include <cmath>

#include "local/server/Messages.h"
#include "local/server/PointGrants.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"

namespace {

constexpr std::int64_t kMsPerMinute = 60'000;
/// The database keeps integers; a multiplier is kept in thousandths.
constexpr double kMilli = 1000.0;

}  // namespace

Offers::Gift Offers::RedeemGift(const QString& uid, const QString& giftId) const {
  if (!IsOffered(uid, "gift", giftId)) return {};
  if (!Claim(uid, giftId)) return {.outcome = Outcome::AlreadyTaken};
  const std::int64_t points = _server.settings.Integer("offers/giftPoints");
  if (points > 0) PointGrants::Grant(_server, uid, Ledger::Entry::Gift, points);
  return {.outcome = Outcome::Taken, .points = points};
}

Offers::Multiplier Offers::ApplyMultiplier(const QString& uid, const QString& multiplierId) const {
  if (!IsOffered(uid, "multiplier", multiplierId)) return {};
  if (!Claim(uid, multiplierId)) return {.outcome = Outcome::AlreadyTaken};
  const double value = _server.settings.Number("offers/multiplier");
  const std::int64_t expiresAt = _server.nowMs + _server.settings.Integer("offers/multiplierMinutes") * kMsPerMinute;
  _server.database.Execute("INSERT OR REPLACE INTO player_multipliers (uid, value_milli, expires_at) VALUES (?, ?, ?)",
                           {uid, static_cast<std::int64_t>(std::llround(value * kMilli)), expiresAt});
  return {.outcome = Outcome::Taken, .value = value};
}

Offers::Active Offers::ActiveMultiplier(const QString& uid) const {
  const auto row = _server.database.QueryOne(
      "SELECT value_milli, expires_at FROM player_multipliers WHERE uid = ? AND expires_at > ?", {uid, _server.nowMs});
  if (!row) return {};
  return {.value = static_cast<double>(row->Integer(0)) / kMilli, .expiresAtMs = row->Integer(1)};
}

bool Offers::IsOffered(const QString& uid, const char* kind, const QString& offer) const {
  if (offer.isEmpty()) return false;
  Messages(_server).For(uid);  // makes a new player's first messages
  return _server.database
      .QueryOne("SELECT 1 FROM messages WHERE uid = ? AND kind = ? AND offer = ?", {uid, QString(kind), offer})
      .has_value();
}

bool Offers::Claim(const QString& uid, const QString& offer) const {
  return _server.database.Execute("INSERT OR IGNORE INTO offer_claims (uid, offer, at) VALUES (?, ?, ?)",
                                  {uid, offer, _server.nowMs}) == 1;
}
