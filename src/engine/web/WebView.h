// A web page laid over the screen by absolute margins, as a phone's native web view lies over the app.
#pragma once

#include <QMarginsF>
#include <QPointer>

#include "engine/scene/Component.h"
#include "engine/scene/SortingCanvas.h"
#include "engine/web/WebEngineModule.h"

/// The web engine is loaded by the first `Init` of the process. Until then, and once the component is destroyed, the
/// view has no page: it reports nothing and its operations do nothing.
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

  /// Makes the page. Throws when the web engine cannot be loaded.
  void Init(Setup setup);
  bool HasPage() const { return _page != nullptr; }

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
  void Place();
  void ShowIfWanted();

  std::unique_ptr<WebPage> _page;
  QMarginsF _margins;
  double _depth = kAboveApp;
  bool _isVisible = true;
  HttpHeaders _headers;
  QStringList _blocked;
  QList<QUrl> _trusted;
  QMetaObject::Connection _followsStage;
};
