#include "local/device/SimulatedBrowser.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include "engine/core/Owner.h"
#include "engine/core/PendingIo.h"
#include "engine/core/Text.h"
#include "engine/tasks/TaskSource.h"
#include "local/device/SimulatedDevice.h"

namespace {

/// Of real time: the transport's own limit.
constexpr int kTransferTimeoutMs = 30'000;
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;

QString TitleOf(const QString& html) {
  static const QRegularExpression kTitle("<title>(.*?)</title>", QRegularExpression::CaseInsensitiveOption |
                                                                     QRegularExpression::DotMatchesEverythingOption);
  const auto found = kTitle.match(html);
  return found.hasMatch() ? QTextDocumentFragment::fromHtml(found.captured(1)).toPlainText().trimmed() : QString();
}

}  // namespace

SimulatedBrowser::SimulatedBrowser(SimulatedDevice& device, QObject* parent) : DeviceBrowser(device, parent) {}

SimulatedBrowser::~SimulatedBrowser() {
  Owner::End(this);
}

void SimulatedBrowser::Open(const QUrl& url, const QString& title, bool showsHistoryButtons) {
  BeginOpening(title, showsHistoryButtons);
  _history = {PageOf(url, _server)};
  _at = 0;
  Show();
}

void SimulatedBrowser::Follow(const QString& link) {
  const QUrl target = CurrentPage().resolved(QUrl(link));
  if (!IsWebAddress(target)) return;
  _history.erase(_history.begin() + _at + 1, _history.end());
  _history << target;
  ++_at;
  Show();
}

void SimulatedBrowser::Back() {
  if (!CanGoBack()) return;
  --_at;
  Show();
}

void SimulatedBrowser::Forward() {
  if (!CanGoForward()) return;
  ++_at;
  Show();
}

void SimulatedBrowser::Close() {
  if (!EndOpening()) return;
  ++_visit;
  _isLoading = false;
  emit changed();
}

void SimulatedBrowser::Show() {
  const int visit = ++_visit;
  const QUrl url = CurrentPage();
  _pageTitle.clear();
  _html.clear();
  ClearProblem();
  _isLoading = false;
  if (const auto cached = _cache.find(url.toString()); cached != _cache.end()) {
    _pageTitle = cached->second.title;
    _html = cached->second.html;
  } else if (CanShow(url)) {
    _isLoading = true;
    FetchAsync(url, visit);
  }
  emit changed();
}

Task<> SimulatedBrowser::FetchAsync(QUrl url, int visit) {
  if (!_network) _network = std::make_unique<QNetworkAccessManager>();
  QNetworkRequest request(url);
  request.setTransferTimeout(kTransferTimeoutMs);
  const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
      _network->get(request), [](QNetworkReply* done) { done->deleteLater(); });
  {
    const PendingIo io;
    const TaskSource<> finished;
    QObject::connect(reply.get(), &QNetworkReply::finished, [finished] { finished.SetResult(); });
    co_await finished.GetTask();
  }
  if (visit != _visit) co_return;
  _isLoading = false;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QString html = QString::fromUtf8(reply->readAll());
  if (status == kHttpOk || status == kHttpNotFound) {
    _html = html;
    _pageTitle = TitleOf(html);
    if (status == kHttpOk) _cache[url.toString()] = {_pageTitle, _html};
  } else {
    const QString why =
        reply->error() == QNetworkReply::NoError ? Format("HTTP status {0}", status) : reply->errorString();
    ShowProblem("The page could not be loaded: " + why, true);
  }
  emit changed();
}

#include "moc_SimulatedBrowser.cpp"
