// What the simulated device's two browsers share: the sheet they bind to, and the rule that only the local server's
// pages show, with the reason when one cannot.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

class SimulatedDevice;

/// Main thread only.
class DeviceBrowser : public QObject {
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
  /// An http or https address with a host.
  static bool IsWebAddress(const QUrl& url);
  /// A web address, or the store's own address of an app's page, "market://details?id=PACKAGE": all that the
  /// device's browsers and its opener take.
  static bool CanOpen(const QUrl& url);
  /// The page that shows an address: the store's address of an app is its store page on the server.
  static QUrl PageOf(const QUrl& url, const QUrl& server);

  /// Pages of this server are shown; any other address is only named, since nothing here is online.
  void SetServer(const QUrl& server) { _server = server; }

  /// A new history that starts with the page. An empty title shows the page's own.
  virtual void Open(const QUrl& url, const QString& title, bool showsHistoryButtons) = 0;

  bool IsOpen() const { return _isOpen; }
  /// The title that the opener gave, else the page's own, else its host.
  QString BarTitle() const;
  QString Address() const { return CurrentPage().toString(); }
  /// The page's own title, whatever the bar shows.
  virtual QString PageTitle() const = 0;
  virtual bool IsLoading() const = 0;
  /// Why no page is shown; empty while one is.
  QString Problem() const { return _problem; }
  bool CanRetry() const { return _canRetry; }
  bool ShowsHistoryButtons() const { return _showsHistoryButtons; }
  virtual bool CanGoBack() const = 0;
  virtual bool CanGoForward() const = 0;

  /// A link of the page, relative to it. Only web addresses are followed.
  Q_INVOKABLE virtual void Follow(const QString& link) = 0;
  Q_INVOKABLE virtual void Back() = 0;
  Q_INVOKABLE virtual void Forward() = 0;
  Q_INVOKABLE virtual void Retry() = 0;
  Q_INVOKABLE virtual void Close() = 0;

 signals:
  void changed();

 protected:
  DeviceBrowser(SimulatedDevice& device, QObject* parent) : QObject(parent), _device(device) {}

  virtual QUrl CurrentPage() const = 0;
  /// The bar of a new opening, without a problem yet.
  void BeginOpening(const QString& title, bool showsHistoryButtons);
  /// Whether the device can show the page; when not, says why.
  bool CanShow(const QUrl& url);
  void ShowProblem(const QString& problem, bool canRetry);
  void ClearProblem() { _problem.clear(); }
  /// Ends the opening; false when it was not open.
  bool EndOpening() { return std::exchange(_isOpen, false); }

  SimulatedDevice& _device;
  QUrl _server;

 private:
  bool IsOnServer(const QUrl& url) const;

  bool _isOpen = false;
  QString _title;
  bool _showsHistoryButtons = true;
  QString _problem;
  bool _canRetry = false;
};
