#include "local/device/DeviceWebBrowser.h"

#include "local/device/SimulatedBrowser.h"
#include "local/device/SimulatedDevice.h"

DeviceWebBrowser::DeviceWebBrowser(SimulatedDevice& device, QObject* parent) : QObject(parent), _device(device) {}

void DeviceWebBrowser::Open(const QUrl& url, const QString& title, bool showsHistoryButtons) {
  _isOpen = true;
  _title = title;
  _showsHistoryButtons = showsHistoryButtons;
  _page = {};
  _requests.clear();
  Show(SimulatedBrowser::PageOf(url, _server), Request::Kind::Open);
}

QString DeviceWebBrowser::BarTitle() const {
  if (!_title.isEmpty()) return _title;
  return _page.title.isEmpty() ? _page.url.host() : _page.title;
}

void DeviceWebBrowser::Follow(const QString& link) {
  const QUrl target = _page.url.resolved(QUrl(link));
  if (SimulatedBrowser::IsWebAddress(target)) Show(target, Request::Kind::Load);
}

void DeviceWebBrowser::Retry() {
  Show(_page.url, _page.canGoBack ? Request::Kind::Load : Request::Kind::Open);
}

void DeviceWebBrowser::Close() {
  if (!std::exchange(_isOpen, false)) return;
  _page = {};
  _problem.clear();
  _requests.clear();
  emit changed();
}

void DeviceWebBrowser::OnPageChanged(const PageState& state) {
  if (!_isOpen) return;
  if (state.isLoading && !_page.isLoading) _problem.clear();
  _page = state;
  emit changed();
}

void DeviceWebBrowser::OnPageFailed(const QString& why) {
  if (!_isOpen) return;
  _page.isLoading = false;
  _problem = "The page could not be loaded: " + why;
  _canRetry = true;
  emit changed();
}

bool DeviceWebBrowser::IsOnServer(const QUrl& url) const {
  return url.scheme() == _server.scheme() && url.host() == _server.host() && url.port() == _server.port();
}

void DeviceWebBrowser::Show(const QUrl& url, Request::Kind kind) {
  _problem.clear();
  _page.url = url;
  _page.isLoading = false;
  if (!IsOnServer(url)) {
    _problem = "This simulated browser shows only the pages of the local server. It would open:\n" + url.toString();
    _canRetry = false;
  } else if (!_device.IsOnline()) {
    _problem = "The simulated device is offline.";
    _canRetry = true;
  } else {
    _page.isLoading = true;
    _requests.push_back({.kind = kind, .url = url});
  }
  emit changed();
}

#include "moc_DeviceWebBrowser.cpp"
