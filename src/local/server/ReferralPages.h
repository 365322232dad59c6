// The pages of the referral panel: the player's referral link with a way to share it, and the points history. Each
// is shown only to the player whose ID token the request carries.
#pragma once

#include <QString>

#include <optional>

#include "local/server/Accounts.h"

class QHttpServerResponse;
struct ServerContext;

namespace ReferralPages {

inline const QString kInfoPath = "/referral/info";
inline const QString kLedgerPath = "/referral/ledger";

/// `page` is "info" or "ledger". Without a caller the page says so, with the status 401.
QHttpServerResponse Respond(const QString& page, const ServerContext& server, const std::optional<Account>& caller);

}  // namespace ReferralPages
