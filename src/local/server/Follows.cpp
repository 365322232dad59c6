/*
 * Decides which social page a player is offered and pays for following it. A row in `follows` per
 * player and network carries the state: its existence ends the offer, and its `notified` flag ends
 * the announcement. Followed writes the row, ConfigurationFields reads it and Notified closes it.
 */
#include "local/server/Follows.h"

#include "local/server/PointGrants.h"
#include "local/server/ServerContext.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"

Follows::Json Follows::ConfigurationFields(const Account& account) const {
  const QString offered = OfferedNetwork();
  const bool hasFollowed =
      !offered.isEmpty() &&
      _server.database.QueryOne("SELECT 1 FROM follows WHERE uid = ? AND network = ?", {account.uid, offered});
  const QString network = hasFollowed ? QString() : offered;
  // The oldest unseen reward, whatever network is on offer now. Rewards are announced one at a
  // time: after Notified closes this one, the next read finds the one behind it.
  const auto unseen = _server.database.QueryOne(
      "SELECT network, points FROM follows WHERE uid = ? AND notified = 0 AND points > 0 ORDER BY at, rowid LIMIT 1",
      {account.uid});
  return {{"followNetwork", Utf8(network)},
          {"followZorvoReward", network.isEmpty() ? 0 : _server.settings.Integer("follow/points")},
          {"notifyRewardFollowNetwork", unseen ? Utf8(unseen->Text(0)) : ""},
          {"notifyRewardFollowZorvoReward", unseen ? unseen->Integer(1) : 0}};
}

void Follows::Followed(const Account& account, const QString& network) const {
  if (network.isEmpty() || network != OfferedNetwork()) return;
  const std::int64_t points = _server.settings.Integer("follow/points");
  // A follow that earns nothing is kept, so that the page is offered no more, but has no reward to announce.
  const bool hasReward = points > 0;
  const std::int64_t notified = hasReward ? 0 : 1;
  // OR IGNORE makes a repeat add no row and return 0, so the grant below runs once for each
  // network. With 300 points the row starts unseen and 300 are granted; with 0 it starts as seen.
  const int added = _server.database.Execute(
      "INSERT OR IGNORE INTO follows (uid, network, points, at, notified) VALUES (?, ?, ?, ?, ?)",
      {account.uid, network, points, _server.nowMs, notified});
  if (added == 1 && hasReward) PointGrants::Grant(_server, account.uid, Ledger::Entry::Follow, points);
}

void Follows::Notified(const Account& account, const QString& network) const {
  _server.database.Execute("UPDATE follows SET notified = 1 WHERE uid = ? AND network = ?", {account.uid, network});
}

QString Follows::OfferedNetwork() const {
  return _server.settings.Text("follow/network");
}
