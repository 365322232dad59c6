/*
 * Owns one web view over a container and runs each page load as a coroutine. A load waits for the
 * app-wide slot, makes the view if needed, blocks the configured domains once per view, hides the
 * page behind the loading screen, runs an action (open an address with sign-in headers, or go
 * back) and waits for the loaded event, an HTTP error or the timeout. `_cachedWebViewVisible`
 * holds the wish to see the page, which outlives the view and its hiding during loads.
 * `_loadCancellationTokenSource` exists only while a load of this adapter holds the slot;
 * cancelling it ends that load.
 */
#include "ui/web/WebViewAdapter.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/remote_config/RemoteConfig.h"
#include "data/config/AppSettings.h"
#include "data/config/GameInfoDictionary.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/server/DictionaryExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/threading/ThreadDetect.h"
#include "framework/threading/ThreadHelper.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/links/OpenableUrl.h"
#include "ui/cache/UriExtensions.h"

namespace {

constexpr auto kAboutBlank = "about:blank";
constexpr auto kDestroyedMessage = "Cannot use web view after its adapter has been destroyed";

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get("WebViewAdapter");
  return log;
}

/// The rectangle on the screen, in whole pixels, as the view's margins count them.
QRect GetScreenSpaceRect(const QQuickItem& container) {
  const QRectF area = container.mapRectToItem(Stage::Get(), container.boundingRect());
  return {static_cast<int>(area.x()), static_cast<int>(area.y()), static_cast<int>(area.width()),
          static_cast<int>(area.height())};
}

}  // namespace

WebViewAdapter::WebViewAdapter() = default;

WebViewAdapter::~WebViewAdapter() = default;

AsyncLock& WebViewAdapter::LoadSemaphore() {
  static AsyncLock semaphore;
  return semaphore;
}

// Visibility, colour and the view's life.

bool WebViewAdapter::WebViewVisible() const {
  // A live view tells its real state, which can differ from the wish: a load hides the view and
  // then puts the wish back, and a disabled adapter hides it without touching the wish.
  if (_webView && !_destroyedFlag) return _webView->IsVisible();
  return _cachedWebViewVisible;
}

// The wish is stored first, so that a call made before there is a view takes effect when
// EnsureWebViewCreated makes one. With a view, the loading screen gets the opposite state.
void WebViewAdapter::SetWebViewVisible(bool isVisible) {
  _cachedWebViewVisible = isVisible;
  if (!_webView || _destroyedFlag) return;
  _webView->SetVisibility(isVisible);
  SetLoadingScreenVisible(!isVisible);
}

QColor WebViewAdapter::BackgroundColor() const {
  return _loadingScreen ? _loadingScreen->property("color").value<QColor>() : QColor(0, 0, 0, 0);
}

void WebViewAdapter::SetBackgroundColor(QColor color) {
  _cachedBackgroundColor = color;
  if (_webView) _webView->SetBackgroundColor(color);
  // Each adapter colours only its own pictures.
  for (QQuickItem* picture : {_loadingScreen.data(), _backgroundImage.data()}) {
    if (picture && _loadingScreen) picture->setProperty("color", color);
  }
}

void WebViewAdapter::TrustPagesOf(const QUrl& page) {
  const QUrl origin = page.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
  // Forgotten before the check, so a refused page leaves no told origin behind rather than the
  // former one.
  _toldOrigin.reset();
  if (OpenableUrl::IsWebAddress(page)) {
    _toldOrigin = origin;
  } else {
    Log().LogWarning("not trusting the pages of " + origin.toString() +
                     ", which are neither https nor on this computer");
  }
  if (_webView) _webView->SetTrustedOrigins(TrustedOrigins());
}

QList<QUrl> WebViewAdapter::TrustedOrigins() const {
  QList<QUrl> origins = AppSettings::WebPageOrigins();
  if (_toldOrigin && !origins.contains(*_toldOrigin)) origins << *_toldOrigin;
  return origins;
}

bool WebViewAdapter::CanGoBack() const {
  return !_destroyedFlag && _webView && _webView->CanGoBack();
}

void WebViewAdapter::StopLoading() {
  if (_destroyedFlag || !_webView) return;
  _webView->Stop();
  if (_loadCancellationTokenSource) _loadCancellationTokenSource->Cancel();
}

// The load is cancelled first, so that its next token check ends it instead of working on a view
// that is gone. Hiding overwrites the wish, hence the copy put back for the next view.
void WebViewAdapter::DisposeWebView() {
  if (!_webView || _destroyedFlag) return;
  if (_loadCancellationTokenSource) _loadCancellationTokenSource->Cancel();
  const bool wish = _cachedWebViewVisible;
  SetWebViewVisible(false);
  _cachedWebViewVisible = wish;
  SceneObject::Destroy(_webView->Item());
  _webView = nullptr;
  // The blocked domains were given to the old view, so the next load must give them to the new
  // one.
  _blacklistedDomainsSet = false;
}

// Returns the present view or builds one from the cached origins, colour and wish. Throws after
// destruction, or when a view is needed and the container is unset or outside the stage.
WebView& WebViewAdapter::EnsureWebViewCreated() {
  if (_destroyedFlag) throw InvalidOperationError(kDestroyedMessage);
  if (_webView) return *_webView;
  if (!_webViewContainer || !SceneObject::IsWithin(_webViewContainer, Stage::Get())) {
    throw InvalidOperationError("couldn't find appropriate Canvas for WebView");
  }
  QQuickItem* object = SceneObject::Create(Name() + ".WebView", _webViewContainer);
  object->setPosition({});
  object->setScale(1);
  _webView = SceneObject::AddComponent<WebView>(object);
  _blacklistedDomainsSet = false;
  // Each text is carried to the main thread, where the handlers insist on running, and the guarded
  // pointer is tested there, so a text that arrives after the adapter's end is dropped.
  const QPointer<WebViewAdapter> self(this);
  const auto to = [self](void (WebViewAdapter::*handler)(const QString&)) {
    return [self, handler](const QString& text) {
      ThreadHelper::RunOnMainThread([self, handler, text] {
        if (self) (self->*handler)(text);
      });
    };
  };
  WebPageEvents events{.message = to(&WebViewAdapter::OnJavascriptMessage),
                       .refused = [](const QString& why) { Log().LogWarning("refused " + why); },
                       .error = to(&WebViewAdapter::OnError),
                       .httpError = to(&WebViewAdapter::OnHttpError),
                       .started = to(&WebViewAdapter::OnStarted),
                       .hooked = to(&WebViewAdapter::OnHooked),
                       .cookies = to(&WebViewAdapter::OnCookies),
                       .loaded = to(&WebViewAdapter::OnLoaded)};
  _webView->Init({.events = std::move(events), .isTransparent = _transparentBackground, .allowsZoom = true});
  _webView->SetTrustedOrigins(TrustedOrigins());
  _margins = {};
  _webView->SetMargins(_margins);
  _webView->SetTextZoom(100);
  _webView->SetBackgroundColor(_cachedBackgroundColor);
  SetWebViewVisible(_cachedWebViewVisible);
  // On an active adapter this calls EnsureWebViewCreated again, which returns early because
  // `_webView` is already set; moved above that assignment, it would recurse without end.
  ResizeIfNeeded();
  return *_webView;
}

void WebViewAdapter::ThrowIfDestroyed() const {
  if (_destroyedFlag) throw InvalidOperationError(kDestroyedMessage);
  DestroyToken().ThrowIfCancelled();
}

void WebViewAdapter::SetLoadingScreenVisible(bool isVisible) {
  if (!_destroyedFlag && _loadingScreen) SceneObject::SetActive(_loadingScreen, isVisible);
}

bool WebViewAdapter::IsAdapterVisible() const {
  return !_destroyedFlag && SceneObject::IsActiveInHierarchy(Item());
}

// Also creates a missing view, so on an active adapter a disposed view comes back at the next late
// update. An empty rectangle leaves the former margins.
void WebViewAdapter::ResizeIfNeeded() {
  if (!IsAdapterVisible()) return;
  WebView& view = EnsureWebViewCreated();
  const QRect rect = GetScreenSpaceRect(*_webViewContainer);
  if (rect.width() <= 0 || rect.height() <= 0) return;
  const QSize screen = Stage::kSize.toSize();
  // Left, top, right and bottom distances: on a stage of 1000 by 2000, a rectangle at 100, 200 of
  // 800 by 1500 gives 100, 200, 100 and 300.
  _margins = QMarginsF(rect.x(), rect.y(), screen.width() - (rect.x() + rect.width()),
                       screen.height() - (rect.y() + rect.height()));
  view.SetMargins(_margins);
}

// Hooks.

void WebViewAdapter::OnEnable() {
  WebView& view = EnsureWebViewCreated();
  view.SetBackgroundColor(_cachedBackgroundColor);
  view.SetVisibility(_cachedWebViewVisible);
}

void WebViewAdapter::OnStart() {
  if (_startWithLoadingScreenActive) SetLoadingScreenVisible(true);
}

void WebViewAdapter::OnLateUpdate() {
  ResizeIfNeeded();
}

void WebViewAdapter::OnDisable() {
  if (_webView) _webView->SetVisibility(false);
}

void WebViewAdapter::OnDestroy() {
  // Must come before the flag is set, since DisposeWebView does nothing once it is.
  DisposeWebView();
  _destroyedFlag = true;
}

// The plugin's callbacks, on the main thread. Their lines hide the codes that a page's address or message may carry,
// which anyone could redeem: the console reaches analytics.

void WebViewAdapter::OnJavascriptMessage(const QString& message) {
  ThreadDetect::ThrowIfNotMainThread();
  Console::Log("JsMessage: [" + DeepLinkInfo::HideSecretsIn(message) + "]", this);
  JsMessage.Raise(message);
}

void WebViewAdapter::OnError(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  Console::Error("OnError: [" + DeepLinkInfo::HideSecretsIn(text) + "]", this);
  // Ends no load: WaitForPageLoadOrError only logs this event, while the one from OnHttpError
  // makes the load fail.
  Error.Raise(text);
}

void WebViewAdapter::OnHttpError(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  Console::Error("OnHttpError: [" + DeepLinkInfo::HideSecretsIn(text) + "]", this);
  HttpError.Raise(text);
}

void WebViewAdapter::OnStarted(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  Console::Log("OnStarted: [" + DeepLinkInfo::HideSecretsIn(text) + "]", this);
  Started.Raise(text);
}

void WebViewAdapter::OnHooked(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  Console::Log("OnHooked: [" + DeepLinkInfo::HideSecretsIn(text) + "]", this);
  Hooked.Raise(text);
}

void WebViewAdapter::OnCookies(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  Console::Log("OnCookies: [" + DeepLinkInfo::HideSecretsIn(text) + "]", this);
  Cookies.Raise(text);
}

void WebViewAdapter::OnLoaded(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  Console::Log("OnLoaded: [" + DeepLinkInfo::HideSecretsIn(text) + "]", this);
  Loaded.Raise(text);
}

// Loads.

QString WebViewAdapter::CreateQueryString(const QString& url, const QueryParameters& parameters) {
  // The path ends with "/" and any query and fragment that are already there stay, the query first.
  const qsizetype fragmentAt = url.indexOf('#');
  // The fragment is cut off first, because a "?" after the "#" belongs to it. With the pair k=2,
  // "p/a?b=1#top" splits into "p/a", "b=1" and "#top" and comes back as "p/a/?b=1&k=2#top".
  const QString fragment = fragmentAt < 0 ? QString() : url.mid(fragmentAt);
  const QString withoutFragment = url.left(fragmentAt < 0 ? url.size() : fragmentAt);
  const qsizetype queryAt = withoutFragment.indexOf('?');
  QString path = withoutFragment.left(queryAt < 0 ? withoutFragment.size() : queryAt);
  QString query = queryAt < 0 ? QString() : withoutFragment.mid(queryAt + 1);
  if (!path.endsWith('/')) path += '/';
  for (const auto& [key, value] : parameters) {
    if (!query.isEmpty()) query += '&';
    query += UriExtensions::FormEncode(key) + '=' + UriExtensions::FormEncode(value);
  }
  QString result = path + (query.isEmpty() ? QString() : '?' + query) + fragment;
  if (!QUrl(result, QUrl::StrictMode).isValid()) {
    Log().LogWarning("URI is not well formed: " + DeepLinkInfo::HideSecretsIn(result));
  }
  return result;
}

// Not a coroutine itself, so bad arguments throw at the call; later failures arrive through the
// returned task.
Task<> WebViewAdapter::LoadUrlAsync(const QString& url,
                                    const std::optional<QueryParameters>& additionalQueryParameters) {
  ThreadDetect::ThrowIfNotMainThread();
  ThrowIfDestroyed();
  if (url.isEmpty()) throw ArgumentError("url cannot be null or empty");
  QString finalUrl = url;
  if (url != kAboutBlank) {
    QueryParameters parameters;
    if (_includeGameInfoInQueryParameters) {
      Json info = GameInfoDictionary::GetGameInfo();
      for (const auto& [key, value] : additionalQueryParameters.value_or(QueryParameters())) {
        // Each accepted key joins `info`, so a key that the caller gives twice is refused too, not
        // only one that the game information has. Without game information, repeats pass.
        if (info.contains(key.toStdString())) {
          throw ArgumentError("An item with the same key has already been added. Key: " + key);
        }
        info[key.toStdString()] = value;
      }
      parameters = DictionaryExtensions::ToStringDict(info);
    } else {
      parameters = additionalQueryParameters.value_or(QueryParameters());
    }
    finalUrl = CreateQueryString(url, parameters);
  }
  Task<Action> setup = SetUpUrlLoad(this, QUrl(finalUrl), GetAuthHeadersAsync());
  // The address also names the load in the failure of a cancelled one, which its callers may log.
  const QString forLog = DeepLinkInfo::HideSecretsIn(finalUrl);
  return LoadAsync(std::move(setup), [forLog] { Log().LogVerbose("Successfully loaded url: " + forLog); }, forLog);
}

Task<> WebViewAdapter::GoBackAsync() {
  if (!CanGoBack()) return Tasks::Completed();
  const TaskSource<Action> setup;
  setup.SetResult([self = QPointer(this)] {
    if (self && self->_webView) self->_webView->GoBack();
  });
  return LoadAsync(setup.GetTask(), {}, "previous url");
}

// Failures other than cancellation are logged and end in an empty map, so the page then loads
// without a token. That includes the missing user, whose error lands in this method's own catch.
Task<WebViewAdapter::HeaderMap> WebViewAdapter::GetAuthHeadersAsync() {
  QString token;
  try {
    Auth::IProxyUser* user = co_await Auth::GetUser();
    if (!user) {
      Log().LogError("GetAuthHeadersAsync: failed to get user");
      throw InvalidOperationError("failed to get user");
    }
    token = co_await user->GetIdTokenAsync(false);
  } catch (const CancelledError&) {
    throw;
  } catch (...) {
    Log().Log(std::current_exception(), "GetAuthHeadersAsync", false, true);
  }
  if (token.isEmpty()) {
    Log().LogError("GetAuthHeadersAsync: failed to get token");
    co_return HeaderMap();
  }
  const QString bearer = "Bearer " + token;
  co_return HeaderMap{{"Authorization", bearer}, {"Zorvo-Auth", bearer}};
}

// Static and holding a guarded pointer, because the adapter may go while the headers are awaited;
// the action tests the pointer when LoadAsync runs it.
Task<WebViewAdapter::Action> WebViewAdapter::SetUpUrlLoad(QPointer<WebViewAdapter> adapter, QUrl url,
                                                          Task<HeaderMap> headers) {
  co_await headers.Settled();
  if (!headers.Succeeded()) {
    // A cancelled header request also becomes an ordinary error here, so it is not taken for a
    // cancelled load. The leading "::" is needed, as the member event `Error` hides the type.
    throw ::Error(QString("failed to get auth headers: %1").arg(MessageOf(headers.Failure())));
  }
  co_return [adapter, url, map = headers.Result()] {
    if (!adapter) throw InvalidOperationError("cannot load url after web view has been destroyed");
    adapter->RunLoad(url, map);
  };
}

void WebViewAdapter::RunLoad(const QUrl& url, const HeaderMap& headers) {
  if (_destroyedFlag || !_webView) throw InvalidOperationError("cannot load url after web view has been destroyed");
  // Cleared first, so that the headers of an earlier load, with its older token, do not go out
  // with this one.
  _webView->ClearCustomHeaders();
  for (const auto& [name, value] : headers) _webView->AddCustomHeader(name.toUtf8(), value.toUtf8());
  _webView->LoadUrl(url);
}

void WebViewAdapter::AddBlockedDomains(const QStringList& entries) {
  for (const QString& entry : entries) {
    // An entry must be a full address, of which only the host counts. A bare host name parses as a
    // relative path, so it is reported and skipped.
    const QUrl url(entry, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
      const QString why = url.isValid() ? "not an absolute address with a host" : url.errorString();
      Console::Error(QString("failed to add blacklisted domain '%1': %2").arg(entry, why), this);
      continue;
    }
    _webView->AddBlockedDomain(url.host());
  }
  _blacklistedDomainsSet = true;
}

QString WebViewAdapter::CancelledText(const QString& whatYouAreLoading, const CancellationToken& destroyToken) const {
  // The destruction token is asked first, because the load's source is linked to it and is
  // cancelled by it too. LoadAsync must call this before it drops the source.
  const bool isNewer =
      !destroyToken.IsCancelled() && _loadCancellationTokenSource && _loadCancellationTokenSource->IsCancelled();
  return "load of " + whatYouAreLoading + " cancelled " + (isNewer ? "(new load started)" : "(destroyed)");
}

Task<> WebViewAdapter::LoadAsync(Task<Action> setupLoadTask, Action onSuccess, QString whatYouAreLoading) {
  ThreadDetect::ThrowIfNotMainThread();
  ThrowIfDestroyed();
  bool wasVisible = _cachedWebViewVisible;
  const CancellationToken destroyToken = DestroyToken();
  const bool cancelledPreviousLoad = _loadCancellationTokenSource.has_value();
  Console::Log(QString("load in progress: ") + (cancelledPreviousLoad ? "yes" : "no"), this);
  // The earlier load holds the slot, so it must be told to stop before this one queues, or this
  // one would wait for its page or its timeout.
  if (_loadCancellationTokenSource) _loadCancellationTokenSource->Cancel();

  std::optional<Registration> slot;
  try {
    slot.emplace(co_await LoadSemaphore().Acquire(destroyToken));
  } catch (const CancelledError&) {
    // It never held the slot, so it leaves the slot and this adapter's load alone.
    throw CancelledError("load of " + whatYouAreLoading + " cancelled (destroyed)");
  }

  std::exception_ptr failure;
  // What goes wrong from here on is stored, not thrown, so that the clean-up below runs before the
  // caller hears of it.
  try {
    if (destroyToken.IsCancelled()) {
      // Nothing was loaded, which its caller must not take for a page.
      Console::Log("Load aborted because GO was destroyed", this);
      failure = std::make_exception_ptr(CancelledError(CancelledText(whatYouAreLoading, destroyToken)));
    } else {
      _loadCancellationTokenSource = CancellationSource::Linked({destroyToken});
      const CancellationToken loadToken = _loadCancellationTokenSource->Token();
      // The visibility may have changed while another adapter's load held the slot, so it is read
      // again. If this adapter's own load was cancelled, that load may have hidden the view, so
      // the wish read at the call counts.
      if (!cancelledPreviousLoad) wasVisible = WebViewVisible();
      SetLoadingScreenVisible(true);
      EnsureWebViewCreated();
      if (!_blacklistedDomainsSet) {
        const RemoteConfig* config = co_await RemoteConfig::WaitForReadyAsync(loadToken);
        loadToken.ThrowIfCancelled();
        if (!_webView) throw ::Error("web view was disposed before it finished loading");
        AddBlockedDomains(config->WebViewBlacklistedDomains());
      }
      SetWebViewVisible(false);
      _cachedWebViewVisible = wasVisible;
      const Action action = co_await TaskExtensions::MeasureTime(setupLoadTask, "setupLoadTask");
      loadToken.ThrowIfCancelled();
      // Listens before the action starts the page, so that an early loaded event is not missed.
      const Task<> page = WaitForPageLoadOrError(loadToken);
      action();
      co_await TaskExtensions::MeasureTime(page, "WaitForPageLoadOrError");
      loadToken.ThrowIfCancelled();
      if (!_webView) throw ::Error("web view was disposed before it finished loading");
      if (onSuccess) onSuccess();
    }
  } catch (const CancelledError&) {
    failure = std::make_exception_ptr(CancelledError(CancelledText(whatYouAreLoading, destroyToken)));
  } catch (...) {
    failure = std::current_exception();
  }

  // The source goes before the slot: once the slot is free, another load of this adapter may store
  // its own source, which a later reset would wipe out.
  _loadCancellationTokenSource.reset();
  slot.reset();
  SetLoadingScreenVisible(false);
  // Runs after failures too. Hiding the view during the load clears the wish, and the view then
  // stays hidden.
  if (_cachedWebViewVisible && wasVisible) SetWebViewVisible(true);
  if (failure) std::rethrow_exception(failure);
}

Task<> WebViewAdapter::WaitForPageLoadOrError(CancellationToken token) {
  const TaskSource<> outcome;
  const Lifetime listening;
  Loaded.Subscribe(listening, [outcome](const QString&) { outcome.SetResult(); });
  // The texts name the page's address, whose query may carry a code: the failure goes on to logs and reports.
  HttpError.Subscribe(listening, [outcome](const QString& text) {
    outcome.SetError(::Error(text.isEmpty() ? "unknown error" : DeepLinkInfo::HideSecretsIn(text)));
  });
  Error.Subscribe(listening,
                  [](const QString& text) { Log().LogError("non-http error: " + DeepLinkInfo::HideSecretsIn(text)); });
  // Dividing by 1000.0 keeps fractions: 1500 ms is 1.5 seconds, 30000 ms is 30. The token cancels
  // the delay, so a cancellation also comes out of the race as index 1 and is told from a timeout
  // just below.
  const Task<> delay = Tasks::Delay(_timeoutMs / 1000.0, token);
  if (co_await Tasks::WhenAny(outcome.GetTask(), delay) == 1) {
    if (delay.IsCancelled()) throw CancelledError("task was cancelled");
    throw TimeoutError("timed out waiting for page load");
  }
  co_await outcome.GetTask();
}

#include "moc_WebViewAdapter.cpp"
