// The backend client's settings: values agreed with the server, kept out of the code in a settings resource.
#pragma once

#include <QUrl>

namespace BackendSettings {

/// Agreed with the server functions, which recompute the signature.
QString RequestSigningConstant();
/// A page that answers whenever the internet is there; a relative address is taken on the server.
QUrl ReachabilityProbeUrl();

/// The server that the backend services talk to, set once at start-up.
void SetServerUrl(const QUrl& url);

}  // namespace BackendSettings
