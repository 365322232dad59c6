/*
 * Carries the browser's queued requests to a web view once a frame, then lays the view over its
 * item, and passes the view's state and errors back. Opening replaces the view, loading makes one
 * if there is none, and the other requests are dropped without one.
 */
#include "local/device/DeviceWebPage.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/web/WebView.h"

void DeviceWebPage::OnDisable() {
  DisposeView();
}

void DeviceWebPage::OnLateUpdate() {
  if (!_browser) return;
  for (const auto& request : _browser->TakeRequests()) Carry(request);
  Follow();
}

void DeviceWebPage::OnDestroy() {
  DisposeView();
}

WebView& DeviceWebPage::EnsureView() {
  if (_view) return *_view;
  _view = SceneObject::AddComponent<WebView>(SceneObject::Create(Name() + ".WebView", Item()));
  // Guarded, so that a callback that comes after this page is gone does nothing.
  const QPointer<DeviceWebPage> self(this);
  _view->Init({.events = {.error =
                              [self](const QString& why) {
                                if (self && self->_browser) self->_browser->OnPageFailed(why);
                              },
                          .changed =
                              [self] {
                                if (self) self->Report();
                              }},
               .isTransparent = false,
               .allowsZoom = true});
  _view->SetDepth(kAboveSheet);
  _view->SetVisibility(false);
  // Placed at once, so that the view has its margins before its first load.
  Follow();
  return *_view;
}

void DeviceWebPage::Carry(const DeviceWebBrowser::Request& request) {
  using enum DeviceWebBrowser::Request::Kind;
  switch (request.kind) {
    case Open:
      // A new opening starts a new history, with nothing kept from the page before.
      DisposeView();
      EnsureView().LoadUrl(request.url);
      break;
    case Load: EnsureView().LoadUrl(request.url); break;
    case Back:
      if (_view) _view->GoBack();
      break;
    case Forward:
      if (_view) _view->GoForward();
      break;
    case ClearCache:
      if (_view) _view->ClearCache();
      break;
  }
}

void DeviceWebPage::Follow() {
  if (!_view) return;
  // The sheet slides, so the page follows its item every frame, as a phone's web view follows its place.
  const QRectF area = Item()->mapRectToItem(Stage::Get(), Item()->boundingRect());
  const QRectF screen{{}, Stage::kSize};
  // Margins are distances inward from the stage's edges: on a stage 1000 wide, an item from 100 to
  // 850 gives 100 on the left and 150 on the right.
  _view->SetMargins({area.left(), area.top(), screen.right() - area.right(), screen.bottom() - area.bottom()});
}

void DeviceWebPage::Report() {
  if (!_view || !_browser) return;
  // An idle view with no address has not loaded anything yet. Once set, the flag holds through
  // later loads, so the view stays visible during them.
  if (!_view->IsLoading() && !_view->Url().isEmpty()) _hasLoaded = true;
  _view->SetVisibility(_hasLoaded);
  _browser->OnPageChanged({.url = _view->Url(),
                           .title = _view->Title(),
                           .isLoading = _view->IsLoading(),
                           .canGoBack = _view->CanGoBack(),
                           .canGoForward = _view->CanGoForward()});
}

void DeviceWebPage::DisposeView() {
  if (!_view) return;
  SceneObject::Destroy(_view->Item());
  _view = nullptr;
  // Reset with the view, so that the next one starts hidden too.
  _hasLoaded = false;
}

#include "moc_DeviceWebPage.cpp"
