/*
 * Decides which addresses the browsers take and whether a page can show now. CanOpen and PageOf
 * work on the address alone; CanShow then checks the server and the connection and records the
 * problem when it refuses. Nothing here emits changed, so a subclass has to announce what these
 * helpers alter.
 */
#include "local/device/DeviceBrowser.h"

#include <QUrlQuery>

#include "local/device/SimulatedDevice.h"

namespace {

constexpr auto kStoreScheme = "market";
constexpr auto kStoreAppKey = "id";

/// The app's identifier in the store's own address of its page; empty for any other address.
QString StoreAppOf(const QUrl& url) {
  if (url.scheme() != kStoreScheme || url.host() != "details") return {};
  return QUrlQuery(url).queryItemValue(kStoreAppKey, QUrl::FullyDecoded);
}

}  // namespace

bool DeviceBrowser::IsWebAddress(const QUrl& url) {
  return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

bool DeviceBrowser::CanOpen(const QUrl& url) {
  return IsWebAddress(url) || !StoreAppOf(url).isEmpty();
}

QUrl DeviceBrowser::PageOf(const QUrl& url, const QUrl& server) {
  const QString app = StoreAppOf(url);
  return app.isEmpty() ? url : server.resolved(QUrl("/store/" + QUrl::toPercentEncoding(app)));
}

QString DeviceBrowser::BarTitle() const {
  if (!_title.isEmpty()) return _title;
  const QString pageTitle = PageTitle();
  return pageTitle.isEmpty() ? CurrentPage().host() : pageTitle;
}

void DeviceBrowser::BeginOpening(const QString& title, bool showsHistoryButtons) {
  _isOpen = true;
  _title = title;
  _showsHistoryButtons = showsHistoryButtons;
  _problem.clear();
}

bool DeviceBrowser::CanShow(const QUrl& url) {
  // Tested before the connection, because a foreign address stays refused however often it is
  // retried, whereas an offline device may come back.
  if (!IsOnServer(url)) {
    ShowProblem("This simulated browser shows only the pages of the local server. It would open:\n" + url.toString(),
                false);
    return false;
  }
  if (!_device.IsOnline()) {
    ShowProblem("The simulated device is offline.", true);
    return false;
  }
  return true;
}

void DeviceBrowser::ShowProblem(const QString& problem, bool canRetry) {
  _problem = problem;
  _canRetry = canRetry;
}

bool DeviceBrowser::IsOnServer(const QUrl& url) const {
  return url.scheme() == _server.scheme() && url.host() == _server.host() && url.port() == _server.port();
}

#include "moc_DeviceBrowser.cpp"
