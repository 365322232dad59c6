// The simulated device's in-app browser: the local server's real pages in the engine's web view, in a sheet over the
// app with its own top bar.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <vector>

class SimulatedDevice;

/// Main thread only. The sheet binds to its properties; the page in the sheet (`DeviceWebPage`) takes what it asks
/// of the page once a frame, since the sheet may show only after the asking, and tells it what the page does.
class DeviceWebBrowser : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A browser belongs to the simulated device")
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
  Q_PROPERTY(QString barTitle READ BarTitle NOTIFY changed)
  Q_PROPERTY(QString address READ Address NOTIFY changed)
  Q_PROPERTY(bool isLoading READ IsLoading NOTIFY changed)
  Q_PROPERTY(QString problem READ Problem NOTIFY changed)
  Q_PROPERTY(bool canRetry READ CanRetry NOTIFY changed)
  Q_PROPERTY(bool showsHistoryButtons READ ShowsHistoryButtons NOTIFY changed)
  Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY changed)
  Q_PROPERTY(bool canGoForward READ CanGoForward NOTIFY changed)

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

  /// Pages of this server are shown; any other address is only named, since nothing here is online.
  void SetServer(const QUrl& server) { _server = server; }

  /// A new page with a new history; the store's address of an app is its store page on the server. An empty title
  /// shows the page's own.
  void Open(const QUrl& url, const QString& title, bool showsHistoryButtons);
  /// Each opening starts with nothing kept; this forgets what the open page has kept so far.
  void ClearCache() { _requests.push_back({.kind = Request::Kind::ClearCache}); }

  bool IsOpen() const { return _isOpen; }
  QString BarTitle() const;
  QString Address() const { return _page.url.toString(); }
  /// The page's own title, whatever the bar shows.
  QString PageTitle() const { return _page.title; }
  bool IsLoading() const { return _page.isLoading; }
  /// Why no page is shown; empty while one is.
  QString Problem() const { return _problem; }
  bool CanRetry() const { return _canRetry; }
  bool ShowsHistoryButtons() const { return _showsHistoryButtons; }
  bool CanGoBack() const { return _page.canGoBack; }
  bool CanGoForward() const { return _page.canGoForward; }

  /// A link of the page, relative to it. Only web addresses are followed.
  Q_INVOKABLE void Follow(const QString& link);
  Q_INVOKABLE void Back() { _requests.push_back({.kind = Request::Kind::Back}); }
  Q_INVOKABLE void Forward() { _requests.push_back({.kind = Request::Kind::Forward}); }
  Q_INVOKABLE void Retry();
  Q_INVOKABLE void Close();

  /// For the page, in the order asked.
  std::vector<Request> TakeRequests() { return std::exchange(_requests, {}); }
  /// From the page.
  void OnPageChanged(const PageState& state);
  void OnPageFailed(const QString& why);

 signals:
  void changed();

 private:
  bool IsOnServer(const QUrl& url) const;
  void Show(const QUrl& url, Request::Kind kind);

  SimulatedDevice& _device;
  QUrl _server;
  bool _isOpen = false;
  QString _title;
  bool _showsHistoryButtons = true;
  PageState _page;
  QString _problem;
  bool _canRetry = false;
  std::vector<Request> _requests;
};
