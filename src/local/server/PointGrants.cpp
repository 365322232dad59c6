#include "local/server/PointGrants.h"

#include "local/server/ServerContext.h"
#include "local/server/SqliteDatabase.h"

namespace PointGrants {

void Grant(const ServerContext& server, const QString& uid, Ledger::Entry entry, std::int64_t points) {
  server.database.Execute("INSERT OR IGNORE INTO players (uid) VALUES (?)", {uid});
  server.database.Execute("UPDATE players SET points = points + ? WHERE uid = ?", {points, uid});
  Ledger(server.database).Record(uid, entry, points, server.nowMs);
}

}  // namespace PointGrants
