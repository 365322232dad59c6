// The simulated device's in-app browser: the local server's real pages in the engine's web view, in a sheet over the
// app with its own top bar.
#pragma once

#include <QQmlEngine>

#include <vector>

#include "local/device/DeviceBrowser.h"

/// Main thread only. The sheet binds to its properties; the page in the sheet (`DeviceWebPage`) takes what it asks
/// of the page once a frame, since the sheet may show only after the asking, and tells it what the page does.
class DeviceWebBrowser : public DeviceBrowser {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A browser belongs to the simulated device")

 public:
  /// What the page reports of itself.
  struct PageState {
    QUrl url;
    QString title;
    bool isLoading = false;
    bool canGoBack = false;
    bool canGoForward = false;
  };

  /// What the page is to do.
  struct Request {
    enum class Kind { Open, Load, Back, Forward, ClearCache };
    Kind kind;
    QUrl url;
  };

  explicit DeviceWebBrowser(SimulatedDevice& device, QObject* parent = nullptr);

  /// A new page with a new history; the store's address of an app is its store page on the server.
  void Open(const QUrl& url, const QString& title, bool showsHistoryButtons) override;
  /// Each opening starts with nothing kept; this forgets what the open page has kept so far.
  void ClearCache() { _requests.push_back({.kind = Request::Kind::ClearCache}); }

  QString PageTitle() const override { return _page.title; }
  bool IsLoading() const override { return _page.isLoading; }
  bool CanGoBack() const override { return _page.canGoBack; }
  bool CanGoForward() const override { return _page.canGoForward; }

  void Follow(const QString& link) override;
  void Back() override { _requests.push_back({.kind = Request::Kind::Back}); }
  void Forward() override { _requests.push_back({.kind = Request::Kind::Forward}); }
  void Retry() override;
  void Close() override;

  /// For the page, in the order asked.
  std::vector<Request> TakeRequests() { return std::exchange(_requests, {}); }
  /// From the page.
  void OnPageChanged(const PageState& state);
  void OnPageFailed(const QString& why);

 protected:
  QUrl CurrentPage() const override { return _page.url; }

 private:
  void Show(const QUrl& url, Request::Kind kind);

  PageState _page;
  std::vector<Request> _requests;
};
