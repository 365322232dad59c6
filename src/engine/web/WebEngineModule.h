// What the engine asks of the library that holds the web engine, which it loads only when the first page is made.
#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QQmlEngine;
class QQuickItem;

/// Each is called on the main thread. Any may be empty.
struct WebPageEvents {
  /// A text that a trusted page's main frame posted.
  std::function<void(const QString&)> message;
  /// A message or a request that was refused, and why.
  std::function<void(const QString&)> refused;
  std::function<void(const QString&)> error;
  std::function<void(const QString&)> httpError;
  std::function<void(const QString&)> started;
  /// An address of a scheme that no page can show, which a trusted page's main frame asked for in place of following.
  std::function<void(const QString&)> hooked;
  std::function<void(const QString&)> cookies;
  /// The text is the page's address.
  std::function<void(const QString&)> loaded;
  /// The address, title, history or loading state changed.
  std::function<void()> changed;
};

struct WebPageOptions {
  bool isTransparent = true;
  bool allowsZoom = true;
};

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

/// One page of the web engine, drawn by its item.
class WebPage {
 public:
  virtual ~WebPage() = default;

  virtual QQuickItem* Item() const = 0;

  virtual void Load(const QUrl& url) = 0;
  virtual void Stop() = 0;
  virtual bool CanGoBack() const = 0;
  virtual void GoBack() = 0;
  virtual bool CanGoForward() const = 0;
  virtual void GoForward() = 0;
  virtual void Reload() = 0;
  virtual QUrl Url() const = 0;
  virtual QString Title() const = 0;
  virtual bool IsLoading() const = 0;

  virtual void SetBackgroundColor(QColor color) = 0;
  virtual void SetTextZoom(int percent) = 0;

  /// Only requests to these origins carry the custom headers, and only these pages may post messages.
  virtual void SetTrustedOrigins(const QList<QUrl>& origins) = 0;
  virtual void SetCustomHeaders(const HttpHeaders& headers) = 0;
  /// Requests to these hosts and their subdomains are refused before they leave.
  virtual void SetBlockedHosts(const QStringList& hosts) = 0;
  virtual void ClearCache() = 0;
};

/// The library's one object.
class WebEngineModule {
 public:
  virtual ~WebEngineModule() = default;

  /// The page's item has no parent yet.
  /// Starts the engine first if it is not running yet.
  virtual std::unique_ptr<WebPage> CreatePage(QQmlEngine& qml, const WebPageOptions& options, WebPageEvents events) = 0;
  /// Starts the engine, which holds the main thread for tens of milliseconds, without making a page.
  virtual void Start() = 0;
  virtual bool IsStarted() const = 0;
};

#define WebEngineModule_iid "com.keltrum.WebEngineModule/1"
Q_DECLARE_INTERFACE(WebEngineModule, WebEngineModule_iid)
