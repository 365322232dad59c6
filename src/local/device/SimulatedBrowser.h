// A browser of the simulated device: it shows the local server's pages, keeps their history and a cache of them.
#pragma once

#include <QNetworkAccessManager>
#include <QQmlEngine>

#include <map>

#include "engine/tasks/Task.h"
#include "local/device/DeviceBrowser.h"

/// Main thread only. The device's text browser: it reads the page's text itself.
class SimulatedBrowser : public DeviceBrowser {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A browser belongs to the simulated device")
  Q_PROPERTY(QString html READ Html NOTIFY changed)

 public:
  SimulatedBrowser(SimulatedDevice& device, QObject* parent = nullptr);
  ~SimulatedBrowser() override;

  /// A new history that starts with the page; the store's address of an app is its store page on the server. An empty
  /// title shows the page's own.
  void Open(const QUrl& url, const QString& title, bool showsHistoryButtons) override;
  void ClearCache() { _cache.clear(); }
  int CachedPages() const { return static_cast<int>(_cache.size()); }

  QString Html() const { return _html; }
  QString PageTitle() const override { return _pageTitle; }
  bool IsLoading() const override { return _isLoading; }
  bool CanGoBack() const override { return _at > 0; }
  bool CanGoForward() const override { return _at + 1 < _history.size(); }

  void Follow(const QString& link) override;
  void Back() override;
  void Forward() override;
  void Retry() override { Show(); }
  void Close() override;

 protected:
  QUrl CurrentPage() const override { return _history.value(_at); }

 private:
  struct Fetched {
    QString title;
    QString html;
  };

  void Show();
  Task<> FetchAsync(QUrl url, int visit);

  std::unique_ptr<QNetworkAccessManager> _network;
  std::map<QString, Fetched> _cache;

  QList<QUrl> _history;
  int _at = -1;
  /// Counts the pages shown, so that a late answer for a page that was left is dropped.
  int _visit = 0;

  QString _pageTitle;
  QString _html;
  bool _isLoading = false;
};
