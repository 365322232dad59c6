// The notification centre's pages: the player's messages, one message as a popup or from a push, each of which
// drives the app through the page's bridge.
#pragma once

#include <QUrlQuery>

#include <optional>

#include "local/server/ServerContext.h"

class QHttpServerResponse;

namespace MessagePages {

/// The home page, with every message of the player, which it marks read.
QHttpServerResponse Home(const ServerContext& server, const Account& player);
/// One message, `kind` "popup" or "push"; a popup asked with "popupSeen" is not offered again. Unknown ids are 404.
QHttpServerResponse One(const ServerContext& server, const Account& player, const QString& kind, const QString& mid,
                        const QUrlQuery& query);
/// Without a valid token of a player.
QHttpServerResponse Refused();

}  // namespace MessagePages
