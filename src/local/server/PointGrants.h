// Gives a player points outside a game: the balance and its ledger row change together.
#pragma once

#include <QString>

#include <cstdint>

#include "local/server/Ledger.h"

struct ServerContext;

namespace PointGrants {

/// `points` is more than zero. Makes the player's row when there is none yet.
void Grant(const ServerContext& server, const QString& uid, Ledger::Entry entry, std::int64_t points);

}  // namespace PointGrants
