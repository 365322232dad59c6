// Stands at the door of every request of one page: refuses blocked hosts and gives trusted origins their headers.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include "engine/web/WebEngineModule.h"

class RequestGate final : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

  /// An origin is a scheme, a host and a port; the path and all after it do not count.
  static bool IsSameOrigin(const QUrl& a, const QUrl& b);

  void SetTrustedOrigins(const QList<QUrl>& origins) { _trusted = origins; }
  void SetHeaders(const HttpHeaders& headers) { _headers = headers; }
  bool HasHeaders() const { return !_headers.empty(); }
  void SetBlockedHosts(const QStringList& hosts) { _blocked = hosts; }
  void OnRefused(std::function<void(const QString&)> refused) { _refused = std::move(refused); }

  bool IsTrusted(const QUrl& url) const;
  bool IsBlocked(const QUrl& url) const;

  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

 private:
  QList<QUrl> _trusted;
  HttpHeaders _headers;
  QStringList _blocked;
  std::function<void(const QString&)> _refused;
};
