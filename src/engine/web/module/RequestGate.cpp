#include "engine/web/module/RequestGate.h"

bool RequestGate::IsSameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
         a.port(a.scheme() == "https" ? 443 : 80) == b.port(b.scheme() == "https" ? 443 : 80);
}

bool RequestGate::IsTrusted(const QUrl& url) const {
  if (url.scheme() != "http" && url.scheme() != "https") return false;
  return std::ranges::any_of(_trusted, [&](const QUrl& origin) { return IsSameOrigin(url, origin); });
}

bool RequestGate::IsBlocked(const QUrl& url) const {
  const QString host = url.host().toLower();
  return std::ranges::any_of(_blocked, [&](const QString& blocked) {
    const QString domain = blocked.toLower();
    return !domain.isEmpty() && (host == domain || host.endsWith('.' + domain));
  });
}

void RequestGate::interceptRequest(QWebEngineUrlRequestInfo& info) {
  const QUrl url = info.requestUrl();
  if (IsBlocked(url)) {
    info.block(true);
    if (_refused) _refused("blocked host " + url.host());
    return;
  }
  // The headers go with the page alone, as a phone's web view sends them, and only to a trusted origin. Nothing that
  // the page loads carries them, so that no redirect of it, which keeps the headers it had, and no foreign page's
  // request to the app's own server can take the player's token along.
  const bool isPage = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
  if (!isPage || !IsTrusted(url)) return;
  for (const auto& [name, value] : _headers) info.setHttpHeader(name, value);
}
