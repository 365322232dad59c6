/*
 * Holds the last known state of the page and a queue of requests to it. Show fills in the address
 * at once, and the page's later reports replace the whole state.
 */
#include "local/device/DeviceWebBrowser.h"

#include "local/device/SimulatedDevice.h"

DeviceWebBrowser::DeviceWebBrowser(SimulatedDevice& device, QObject* parent) : DeviceBrowser(device, parent) {}

void DeviceWebBrowser::Open(const QUrl& url, const QString& title, bool showsHistoryButtons) {
  BeginOpening(title, showsHistoryButtons);
  _page = {};
  _requests.clear();
  Show(PageOf(url, _server), Request::Kind::Open);
}

void DeviceWebBrowser::Follow(const QString& link) {
  // A relative link such as "/terms" resolves against the current page's address.
  const QUrl target = _page.url.resolved(QUrl(link));
  if (IsWebAddress(target)) Show(target, Request::Kind::Load);
}

void DeviceWebBrowser::Retry() {
  // With nothing to go back to, a fresh opening loses no history; otherwise Load keeps it.
  Show(_page.url, _page.canGoBack ? Request::Kind::Load : Request::Kind::Open);
}

void DeviceWebBrowser::Close() {
  if (!EndOpening()) return;
  _page = {};
  ClearProblem();
  _requests.clear();
  emit changed();
}

void DeviceWebBrowser::OnPageChanged(const PageState& state) {
  if (!IsOpen()) return;
  // Only the step from idle to loading clears the problem, so an idle report after a failure
  // leaves the message up.
  if (state.isLoading && !_page.isLoading) ClearProblem();
  _page = state;
  emit changed();
}

void DeviceWebBrowser::OnPageFailed(const QString& why) {
  if (!IsOpen()) return;
  _page.isLoading = false;
  ShowProblem("The page could not be loaded: " + why, true);
  emit changed();
}

void DeviceWebBrowser::Show(const QUrl& url, Request::Kind kind) {
  ClearProblem();
  _page.url = url;
  _page.isLoading = false;
  if (CanShow(url)) {
    _page.isLoading = true;
    _requests.push_back({.kind = kind, .url = url});
  }
  emit changed();
}

#include "moc_DeviceWebBrowser.cpp"
