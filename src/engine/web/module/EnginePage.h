// A page of the web engine with its own profile, request gate and channel.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/web/WebEngineModule.h"

class QQmlWebChannel;
class QQuickWebEngineProfile;
class QWebEngineLoadingInfo;
class QWebEngineNavigationRequest;
class PageBridge;
class RequestGate;

class EnginePage final : public QObject, public WebPage {
  Q_OBJECT

 public:
  /// Keeps what the engine says about itself as it starts out of the log, for the rest of the process.
  static void FilterStartupNoise();

  EnginePage(QQmlEngine& qml, const WebPageOptions& options, WebPageEvents events);
  ~EnginePage() override;

  QQuickItem* Item() const override { return _view; }

  void Load(const QUrl& url) override;
  void Stop() override;
  bool CanGoBack() const override;
  void GoBack() override;
  bool CanGoForward() const override;
  void GoForward() override;
  void Reload() override;
  QUrl Url() const override;
  QString Title() const override;
  bool IsLoading() const override;

  void SetBackgroundColor(QColor color) override;
  void SetTextZoom(int percent) override;

  void SetTrustedOrigins(const QList<QUrl>& origins) override;
  void SetCustomHeaders(const HttpHeaders& headers) override;
  void SetBlockedHosts(const QStringList& hosts) override;
  void ClearCache() override;

 private slots:
  void OnLoadingChanged(const QWebEngineLoadingInfo& info);
  void OnNavigationRequested(QWebEngineNavigationRequest* request);
  void OnChanged();
  void LoadAsRequestOfItsOwn(const QUrl& url);

 private:
  void OnPosted(const QString& text);
  void Raise(const std::function<void(const QString&)>& event, const QString& text) const;

  WebPageEvents _events;
  std::unique_ptr<QQuickWebEngineProfile> _profile;
  std::unique_ptr<RequestGate> _gate;
  std::unique_ptr<QQmlWebChannel> _channel;
  std::unique_ptr<PageBridge> _bridge;
  QPointer<QQuickItem> _view;
};
