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
  // A redirect keeps the headers of the request it follows. The page's own redirects are followed afresh, without
  // them (see `EnginePage`); any other that leaves the trusted origins is refused.
  const bool isRedirect = info.navigationType() == QWebEngineUrlRequestInfo::NavigationTypeRedirect;
  const bool isPage = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
  if (isRedirect && !isPage && HasHeaders() && !IsTrusted(url)) {
    info.block(true);
    if (_refused) _refused("a redirect to " + url.toString() + " that would have carried the headers");
    return;
  }
  if (!IsTrusted(url)) return;
  for (const auto& [name, value] : _headers) info.setHttpHeader(name, value);
}
