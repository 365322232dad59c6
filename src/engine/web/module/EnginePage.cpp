#include "engine/web/module/EnginePage.h"

#include <QFile>
#include <QNetworkCookie>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlWebChannel>
#include <QQuickWebEngineProfile>
#include <QUuid>
#include <QWebEngineCookieStore>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEngineScript>

#include "engine/web/module/PageBridge.h"
#include "engine/web/module/RequestGate.h"

namespace {

constexpr auto kViewQml = "import QtWebEngine\nWebEngineView {}";
constexpr auto kBridgeName = "appBridge";

/// Schemes that a page may navigate to. Any other address is reported as hooked, for the app to handle, when the
/// main frame of a trusted page asked for it.
bool IsShownByPages(const QUrl& url) {
  return QStringList{"http", "https", "about", "data", "blob"}.contains(url.scheme());
}

QString OriginOf(const QUrl& url) {
  return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

/// What Qt's web engine says once in a process, about itself: its QML types, and under Qt Quick's software renderer
/// that pages are composited in software, which they then are.
bool IsStartupNoise(const QString& message) {
  return message.contains("is neither a QObject, nor default- and copy-constructible") ||
         message.contains("No suitable graphics backend found");
}

QtMessageHandler previousHandler = nullptr;

void DropStartupNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && IsStartupNoise(message)) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void EnginePage::FilterStartupNoise() {
  static const bool isInstalled = [] {
    previousHandler = qInstallMessageHandler(DropStartupNoise);
    return true;
  }();
  Q_UNUSED(isInstalled);
}

namespace {

QObject* ScriptsOf(QQuickWebEngineProfile& profile) {
  return profile.property("userScripts").value<QObject*>();
}

}  // namespace

EnginePage::EnginePage(QQmlEngine& qml, const WebPageOptions& options, WebPageEvents events)
    : _events(std::move(events)),
      _profile(std::make_unique<QQuickWebEngineProfile>()),
      _gate(std::make_unique<RequestGate>()),
      _channel(std::make_unique<QQmlWebChannel>()) {
  const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
  _bridge = std::make_unique<PageBridge>(key, [this](const QString& text) { OnPosted(text); });
  _gate->OnRefused([this](const QString& why) { Raise(_events.refused, why); });
  _profile->setUrlRequestInterceptor(_gate.get());
  QWebEngineScript script;
  script.setName(kBridgeName);
  script.setSourceCode(PageBridge::PageScript(key));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  QMetaObject::invokeMethod(ScriptsOf(*_profile), "insert", Q_ARG(QWebEngineScript, script));
  _channel->registerObject(kBridgeName, _bridge.get());
  // A cookie's value may be a session's secret, and the report reaches the log: it names the cookie alone.
  connect(_profile->cookieStore(), &QWebEngineCookieStore::cookieAdded, this, [this](const QNetworkCookie& cookie) {
    Raise(_events.cookies, QString::fromUtf8(cookie.name()) + " for " + cookie.domain());
  });

  QQmlComponent component(&qml);
  component.setData(kViewQml, QUrl());
  QObject* made = component.beginCreate(qml.rootContext());
  _view = qobject_cast<QQuickItem*>(made);
  if (!_view) {
    delete made;
    throw std::runtime_error(component.errorString().toStdString());
  }
  QQmlEngine::setObjectOwnership(_view, QQmlEngine::CppOwnership);
  _view->setProperty("profile", QVariant::fromValue(_profile.get()));
  _view->setProperty("webChannel", QVariant::fromValue(_channel.get()));
  _view->setProperty("backgroundColor", options.isTransparent ? QColor(Qt::transparent) : QColor(Qt::white));
  component.completeCreate();

  connect(_view, SIGNAL(loadingChanged(QWebEngineLoadingInfo)), this, SLOT(OnLoadingChanged(QWebEngineLoadingInfo)));
  connect(_view, SIGNAL(navigationRequested(QWebEngineNavigationRequest*)), this,
          SLOT(OnNavigationRequested(QWebEngineNavigationRequest*)));
  connect(_view, SIGNAL(urlChanged()), this, SLOT(OnChanged()));
  connect(_view, SIGNAL(titleChanged()), this, SLOT(OnChanged()));
}

EnginePage::~EnginePage() {
  // The view draws with its profile, so it goes first.
  delete _view.data();
}

void EnginePage::Load(const QUrl& url) {
  _view->setProperty("url", url);
}

void EnginePage::Stop() {
  QMetaObject::invokeMethod(_view, "stop");
}

bool EnginePage::CanGoBack() const {
  return _view->property("canGoBack").toBool();
}

void EnginePage::GoBack() {
  QMetaObject::invokeMethod(_view, "goBack");
}

bool EnginePage::CanGoForward() const {
  return _view->property("canGoForward").toBool();
}

void EnginePage::GoForward() {
  QMetaObject::invokeMethod(_view, "goForward");
}

void EnginePage::Reload() {
  QMetaObject::invokeMethod(_view, "reload");
}

void EnginePage::LoadAsRequestOfItsOwn(const QUrl& url) {
  Load(url);
}

QUrl EnginePage::Url() const {
  return _view->property("url").toUrl();
}

QString EnginePage::Title() const {
  return _view->property("title").toString();
}

bool EnginePage::IsLoading() const {
  return _view->property("loading").toBool();
}

void EnginePage::SetBackgroundColor(QColor color) {
  _view->setProperty("backgroundColor", color);
}

void EnginePage::SetTextZoom(int percent) {
  _view->setProperty("zoomFactor", percent / 100.0);
}

void EnginePage::SetTrustedOrigins(const QList<QUrl>& origins) {
  _gate->SetTrustedOrigins(origins);
}

void EnginePage::SetCustomHeaders(const HttpHeaders& headers) {
  _gate->SetHeaders(headers);
}

void EnginePage::SetBlockedHosts(const QStringList& hosts) {
  _gate->SetBlockedHosts(hosts);
}

void EnginePage::ClearCache() {
  _profile->clearHttpCache();
}

void EnginePage::OnLoadingChanged(const QWebEngineLoadingInfo& info) {
  const QString url = info.url().toString();
  switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus: Raise(_events.started, url); break;
    case QWebEngineLoadingInfo::LoadSucceededStatus: Raise(_events.loaded, url); break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
      if (info.errorDomain() == QWebEngineLoadingInfo::HttpErrorDomain ||
          info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
        Raise(_events.httpError, QString("HTTP %1 at %2").arg(info.errorCode()).arg(url));
      } else {
        Raise(_events.error, QString("%1 at %2").arg(info.errorString(), url));
      }
      break;
    case QWebEngineLoadingInfo::LoadStoppedStatus: Raise(_events.error, "stopped at " + url); break;
  }
  OnChanged();
}

void EnginePage::OnNavigationRequested(QWebEngineNavigationRequest* request) {
  const QUrl url = request->url();
  // The redirected request would keep the headers of the one before it, so a page that sends the view away from the
  // trusted origins is loaded anew, as a request of its own.
  if (request->navigationType() == QWebEngineNavigationRequest::RedirectNavigation && request->isMainFrame() &&
      _gate->HasHeaders() && !_gate->IsTrusted(url)) {
    request->reject();
    // By name, since the analyser cannot follow Qt into taking over a queued functor and reports it as a leak.
    QMetaObject::invokeMethod(this, "LoadAsRequestOfItsOwn", Qt::QueuedConnection, Q_ARG(QUrl, url));
    return;
  }
  if (IsShownByPages(url)) return;
  request->reject();
  // A hooked link can ask the app for what a posted message can, so the same pages may send one.
  if (!request->isMainFrame() || !_gate->IsTrusted(Url())) {
    return Raise(_events.refused, "a link from the untrusted page " + OriginOf(Url()));
  }
  Raise(_events.hooked, url.toString());
}

void EnginePage::OnChanged() {
  if (_events.changed) _events.changed();
}

void EnginePage::OnPosted(const QString& text) {
  if (!_gate->IsTrusted(Url())) {
    return Raise(_events.refused, "a message from the untrusted page " + OriginOf(Url()));
  }
  Raise(_events.message, text);
}

void EnginePage::Raise(const std::function<void(const QString&)>& event, const QString& text) const {
  if (event) event(text);
}

#include "moc_EnginePage.cpp"
