// Lays the engine's web view over one rectangle of a screen, and loads its pages one at a time across the app.
#pragma once

#include <QColor>
#include <QPointer>

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebView.h"

/// The view is the child object "NAME.WebView" of `webViewContainer`. Its events are raised on the main thread.
/// Only the app's own origins (`AppSettings::WebPageOrigins`), and the one that its owner was told to load its pages
/// from, receive the player's token and may post messages.
class WebViewAdapter : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* webViewContainer MEMBER _webViewContainer)
  Q_PROPERTY(QQuickItem* backgroundImage MEMBER _backgroundImage)
  Q_PROPERTY(QQuickItem* loadingScreen MEMBER _loadingScreen)
  Q_PROPERTY(bool includeGameInfoInQueryParameters MEMBER _includeGameInfoInQueryParameters)
  Q_PROPERTY(bool startWithLoadingScreenActive MEMBER _startWithLoadingScreenActive)
  Q_PROPERTY(bool transparentBackground MEMBER _transparentBackground)
  Q_PROPERTY(int timeoutMs MEMBER _timeoutMs)

 public:
  /// Names and values in the order they are to appear in the query.
  using QueryParameters = QList<std::pair<QString, QString>>;
  using HeaderMap = QList<std::pair<QString, QString>>;

  Event<const QString&> JsMessage;
  Event<const QString&> Error;
  Event<const QString&> HttpError;
  Event<const QString&> Started;
  Event<const QString&> Hooked;
  Event<const QString&> Cookies;
  Event<const QString&> Loaded;

  WebViewAdapter();
  ~WebViewAdapter() override;

  bool WebViewVisible() const;
  void SetWebViewVisible(bool isVisible);
  /// Transparent black without a loading screen.
  QColor BackgroundColor() const;
  void SetBackgroundColor(QColor color);

  /// Besides the app's own origins, the origin of `page`, where the adapter's owner was told to load its pages from,
  /// in place of any told before. An address that is not https, or http on this computer, is told in vain.
  void TrustPagesOf(const QUrl& page);

  bool CanGoBack() const;
  /// Stops the page and cancels the load in progress.
  void StopLoading();
  /// The adapter stays usable: the next switch-on or load makes a new view.
  void DisposeWebView();

  /// Ends when the page has loaded. A newer load, `StopLoading`, `DisposeWebView` and the adapter's destruction end it
  /// cancelled. Throws at the call for an empty address, a repeated game-information key or a destroyed adapter.
  Task<> LoadUrlAsync(const QString& url, const std::optional<QueryParameters>& additionalQueryParameters = {});
  Task<> GoBackAsync();

  /// A "/" on the path unless it has one, then the pairs form-encoded after any query that is already there.
  static QString CreateQueryString(const QString& url, const QueryParameters& parameters);

  /// The one slot that all loads share, first come, first served. A holder that is destroyed gives it up.
  static AsyncLock& LoadSemaphore();

  /// The view, while there is one.
  WebView* View() const { return _webView; }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using Action = std::function<void()>;

  QList<QUrl> TrustedOrigins() const;
  WebView& EnsureWebViewCreated();
  void ThrowIfDestroyed() const;
  void SetLoadingScreenVisible(bool isVisible);
  bool IsAdapterVisible() const;
  void ResizeIfNeeded();
  void AddBlockedDomains(const QStringList& entries);
  void RunLoad(const QUrl& url, const HeaderMap& headers);

  static Task<HeaderMap> GetAuthHeadersAsync();
  static Task<Action> SetUpUrlLoad(QPointer<WebViewAdapter> adapter, QUrl url, Task<HeaderMap> headers);
  Task<> LoadAsync(Task<Action> setupLoadTask, Action onSuccess, QString whatYouAreLoading);
  Task<> WaitForPageLoadOrError(CancellationToken token);
  QString CancelledText(const QString& whatYouAreLoading, const CancellationToken& destroyToken) const;

  void OnJavascriptMessage(const QString& message);
  void OnError(const QString& text);
  void OnHttpError(const QString& text);
  void OnStarted(const QString& text);
  void OnHooked(const QString& text);
  void OnCookies(const QString& text);
  void OnLoaded(const QString& text);

  QPointer<QQuickItem> _webViewContainer;
  QPointer<QQuickItem> _backgroundImage;
  QPointer<QQuickItem> _loadingScreen;
  bool _includeGameInfoInQueryParameters = true;
  bool _startWithLoadingScreenActive = true;
  bool _transparentBackground = true;
  int _timeoutMs = 30'000;

  QPointer<WebView> _webView;
  std::optional<CancellationSource> _loadCancellationTokenSource;
  bool _cachedWebViewVisible = true;
  QColor _cachedBackgroundColor{0, 0, 0, 0};
  bool _destroyedFlag = false;
  bool _blacklistedDomainsSet = false;
  std::optional<QUrl> _toldOrigin;
  QMarginsF _margins;
};
