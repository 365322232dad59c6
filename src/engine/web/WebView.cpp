/*
 * Owns one page and carries the app's wishes to it, whether or not it exists yet. Setters store
 * their value and also pass it on when there is a page; `MakePage` puts the stored values on a new
 * one. `Init` goes straight to `MakePage` when the engine runs, otherwise through a coroutine that
 * waits for the start. Calls such as `GoBack` are dropped without a page, while the last address
 * waits in `_pendingUrl`.
 */
#include "engine/web/WebView.h"

#include "engine/core/Errors.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Stage.h"
#include "engine/web/WebEngine.h"

namespace {

constexpr auto kPageMark = "isWebPage";

}  // namespace

WebView::WebView() = default;

WebView::~WebView() = default;

void WebView::Init(Setup setup) {
  // `_makingPage` stays set after a failed start, so a later `Init` returns here too instead of
  // trying again.
  if (_page || _makingPage || IsDestroyed()) return;
  if (!Resources::Engine()) throw InvalidOperationError("a web view needs the engine to run");
  if (WebEngine::IsStarted()) return MakePage(std::move(setup));
  _makingPage = MakePageOnceStarted(std::move(setup));
}

Task<> WebView::MakePageOnceStarted(Setup setup) {
  // The outcome is taken as a value, so that a view destroyed during the wait ends quietly, before
  // a failure is reported or thrown on.
  const Task<> started = co_await WebEngine::Start().Settled();
  if (IsDestroyed()) co_return;
  if (started.Failed()) {
    if (setup.events.error) setup.events.error(MessageOf(started.Failure()));
    std::rethrow_exception(started.Failure());
  }
  MakePage(std::move(setup));
}

void WebView::MakePage(Setup setup) {
  _page = WebEngine::Module().CreatePage(*Resources::Engine(),
                                         {.isTransparent = setup.isTransparent, .allowsZoom = setup.allowsZoom},
                                         std::move(setup.events));
  QQuickItem* item = _page->Item();
  item->setObjectName(Name() + " page");
  item->setProperty(kPageMark, true);
  item->setParentItem(Stage::Get());
  _followsStage = connect(Stage::Get(), &QQuickItem::widthChanged, this, &WebView::Place);
  // The stored settings go in before the address is loaded at the end, so the first request
  // already meets the headers and blocked hosts.
  _page->SetTrustedOrigins(_trusted);
  _page->SetCustomHeaders(_headers);
  _page->SetBlockedHosts(_blocked);
  if (_backgroundColor) _page->SetBackgroundColor(*_backgroundColor);
  if (_textZoom) _page->SetTextZoom(*_textZoom);
  Place();
  ShowIfWanted();
  if (_pendingUrl) _page->Load(*std::exchange(_pendingUrl, std::nullopt));
}

void WebView::SetMargins(QMarginsF margins) {
  if (std::exchange(_margins, margins) != margins) Place();
}

void WebView::SetDepth(double z) {
  _depth = z;
  Place();
}

void WebView::SetVisibility(bool isVisible) {
  _isVisible = isVisible;
  ShowIfWanted();
}

void WebView::SetBackgroundColor(QColor color) {
  _backgroundColor = color;
  if (_page) _page->SetBackgroundColor(color);
}

void WebView::SetTextZoom(int percent) {
  _textZoom = percent;
  if (_page) _page->SetTextZoom(percent);
}

void WebView::SetTrustedOrigins(const QList<QUrl>& origins) {
  _trusted = origins;
  if (_page) _page->SetTrustedOrigins(origins);
}

void WebView::AddCustomHeader(const QByteArray& name, const QByteArray& value) {
  // Names are compared without case: adding `x-id` after `X-Id` leaves one entry, with the new
  // spelling and value, at the end.
  std::erase_if(_headers, [&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
  _headers.emplace_back(name, value);
  if (_page) _page->SetCustomHeaders(_headers);
}

void WebView::ClearCustomHeaders() {
  _headers.clear();
  if (_page) _page->SetCustomHeaders(_headers);
}

void WebView::AddBlockedDomain(const QString& host) {
  if (host.isEmpty() || _blocked.contains(host, Qt::CaseInsensitive)) return;
  _blocked << host;
  if (_page) _page->SetBlockedHosts(_blocked);
}

bool WebView::IsMakingPage() const {
  return !_page && _makingPage && !_makingPage->IsFinished();
}

void WebView::LoadUrl(const QUrl& url) {
  if (_page) return _page->Load(url);
  // Before `Init` or after a failed start the address is dropped; while the page is being made, a
  // later address replaces an earlier one.
  if (IsMakingPage()) _pendingUrl = url;
}

void WebView::Stop() {
  if (_page) _page->Stop();
  _pendingUrl.reset();
}

bool WebView::CanGoBack() const {
  return _page && _page->CanGoBack();
}

void WebView::GoBack() {
  if (_page) _page->GoBack();
}

bool WebView::CanGoForward() const {
  return _page && _page->CanGoForward();
}

void WebView::GoForward() {
  if (_page) _page->GoForward();
}

void WebView::Reload() {
  if (_page) _page->Reload();
}

QUrl WebView::Url() const {
  return _page ? _page->Url() : _pendingUrl.value_or(QUrl());
}

QString WebView::Title() const {
  return _page ? _page->Title() : QString();
}

bool WebView::IsLoading() const {
  // An address that waits for its page already counts as loading.
  return _page ? _page->IsLoading() : _pendingUrl.has_value();
}

void WebView::ClearCache() {
  if (_page) _page->ClearCache();
}

bool WebView::IsPageItem(const QQuickItem* item) {
  return item->property(kPageMark).toBool();
}

QQuickItem* WebView::PageItem() const {
  return _page ? _page->Item() : nullptr;
}

void WebView::OnEnable() {
  ShowIfWanted();
}

void WebView::OnDisable() {
  // `_isVisible` is left alone, so `OnEnable` brings back only a page that was meant to be seen.
  if (_page) _page->Item()->setVisible(false);
}

void WebView::OnDestroy() {
  disconnect(_followsStage);
  _page.reset();
  _pendingUrl.reset();
}

void WebView::Place() {
  if (!_page) return;
  const QRectF screen{{}, Stage::kSize};
  const QRectF area = screen.marginsRemoved(_margins);
  QQuickItem* item = _page->Item();
  item->setZ(_depth);
  item->setPosition(area.topLeft());
  // Margins may exceed the screen: on a width of 1000, 600 left and 500 right leave -100, which
  // becomes 0.
  item->setSize(area.size().expandedTo({0, 0}));
}

void WebView::ShowIfWanted() {
  if (_page) _page->Item()->setVisible(_isVisible && IsActiveAndEnabled());
}

#include "moc_WebView.cpp"
