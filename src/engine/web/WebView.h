// A web page laid over the screen by absolute margins, as a phone's native web view lies over the app.
#pragma once

#include <QMarginsF>
#include <QPointer>

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/SortingCanvas.h"
#include "engine/web/WebEngineModule.h"

/// `Init` makes the page: at once when the web engine runs, or else a frame or two later, once the first `Init` of the
/// process has started the engine in a turn for heavy work of its own. What the view is told meanwhile is carried to
/// its page, the last address asked for among it. Before `Init`, and once the component is destroyed, the view has no
/// page: it reports nothing and its operations do nothing.
class WebView : public Component {
  Q_OBJECT

 public:
  /// Pages draw over the app's screens and popups, as a phone's web view does, but below the app's alerts, whose
  /// buttons must stay in reach while a page covers the screen, and below the device's own sheets.
  static constexpr double kAboveApp = SortingCanvas::DepthOf(SortingCanvas::Layer::Alert) - 1;

  struct Setup {
    WebPageEvents events;
    bool isTransparent = true;
    bool allowsZoom = true;
  };

  WebView();
  ~WebView() override;

  /// Throws when the app has no engine. When the web engine cannot be loaded, the view reports it as an error of its
  /// page and stays without one.
  void Init(Setup setup);
  bool HasPage() const { return _page != nullptr; }
  /// Between `Init` and the page, while the engine starts.
  bool IsMakingPage() const;

  /// Distances from the screen's edges, in the stage's pixels.
  void SetMargins(QMarginsF margins);
  QMarginsF Margins() const { return _margins; }
  /// The depth among the stage's children, for a view that belongs to a sheet above the app.
  void SetDepth(double z);

  bool IsVisible() const { return _isVisible; }
  void SetVisibility(bool isVisible);
  void SetBackgroundColor(QColor color);
  void SetTextZoom(int percent);

  void SetTrustedOrigins(const QList<QUrl>& origins);
  void AddCustomHeader(const QByteArray& name, const QByteArray& value);
  void ClearCustomHeaders();
  const HttpHeaders& CustomHeaders() const { return _headers; }
  void AddBlockedDomain(const QString& host);
  QStringList BlockedDomains() const { return _blocked; }

  void LoadUrl(const QUrl& url);
  void Stop();
  bool CanGoBack() const;
  void GoBack();
  bool CanGoForward() const;
  void GoForward();
  void Reload();
  QUrl Url() const;
  QString Title() const;
  bool IsLoading() const;
  void ClearCache();

  /// The page's own item, or null.
  QQuickItem* PageItem() const;
  /// The items inside a page are the web engine's, built without the type information that checks of the tree
  /// need: walk the page as one item.
  static bool IsPageItem(const QQuickItem* item);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Task<> MakePageOnceStarted(Setup setup);
  void MakePage(Setup setup);
  void Place();
  void ShowIfWanted();

  std::unique_ptr<WebPage> _page;
  std::optional<Task<>> _makingPage;
  std::optional<QUrl> _pendingUrl;
  std::optional<QColor> _backgroundColor;
  std::optional<int> _textZoom;
  QMarginsF _margins;
  double _depth = kAboveApp;
  bool _isVisible = true;
  HttpHeaders _headers;
  QStringList _blocked;
  QList<QUrl> _trusted;
  QMetaObject::Connection _followsStage;
};
