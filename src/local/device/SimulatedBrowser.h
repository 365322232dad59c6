// A browser of the simulated device: it shows the local server's pages, keeps their history and a cache of them.
#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <map>
#include <optional>
#include <vector>

#include "engine/tasks/Task.h"

class SimulatedDevice;

/// Main thread only. The device's screens bind to its properties.
class SimulatedBrowser : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A browser belongs to the simulated device")
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
  Q_PROPERTY(QString barTitle READ BarTitle NOTIFY changed)
  Q_PROPERTY(QString address READ Address NOTIFY changed)
  /// The page's markup; for a page with a form, its part before the form.
  Q_PROPERTY(QString html READ Html NOTIFY changed)
  /// A page's first form, which the browser shows with fields of its own: the markup after it, the fields that the
  /// player fills in (each a map of "name", "placeholder" and "isPassword"), and the caption of its button.
  Q_PROPERTY(bool hasForm READ HasForm NOTIFY changed)
  Q_PROPERTY(QString htmlAfterForm READ HtmlAfterForm NOTIFY changed)
  Q_PROPERTY(QVariantList formFields READ FormFields NOTIFY changed)
  Q_PROPERTY(QString formButton READ FormButton NOTIFY changed)
  Q_PROPERTY(bool isLoading READ IsLoading NOTIFY changed)
  Q_PROPERTY(QString problem READ Problem NOTIFY changed)
  Q_PROPERTY(bool canRetry READ CanRetry NOTIFY changed)
  Q_PROPERTY(bool showsHistoryButtons READ ShowsHistoryButtons NOTIFY changed)
  Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY changed)
  Q_PROPERTY(bool canGoForward READ CanGoForward NOTIFY changed)

 public:
  SimulatedBrowser(SimulatedDevice& device, QObject* parent = nullptr);
  ~SimulatedBrowser() override;

  /// An http or https address with a host.
  static bool IsWebAddress(const QUrl& url);
  /// A web address, or the store's own address of an app's page, "market://details?id=PACKAGE": all that the
  /// device's browsers and its opener take.
  static bool CanOpen(const QUrl& url);
  /// The page that shows an address: the store's address of an app is its store page on the server.
  static QUrl PageOf(const QUrl& url, const QUrl& server);

  /// Pages of this server are fetched; any other address is only named, since nothing here is online.
  void SetServer(const QUrl& server) { _server = server; }

  /// A new history that starts with the page; the store's address of an app is its store page on the server. An empty
  /// title shows the page's own.
  void Open(const QUrl& url, const QString& title, bool showsHistoryButtons);
  void ClearCache() { _cache.clear(); }
  int CachedPages() const { return static_cast<int>(_cache.size()); }

  bool IsOpen() const { return _isOpen; }
  QString BarTitle() const;
  QString Address() const { return Current().toString(); }
  QString Html() const { return _html; }
  bool HasForm() const { return _form.has_value(); }
  QString HtmlAfterForm() const { return _form ? _form->htmlAfter : QString(); }
  QVariantList FormFields() const;
  QString FormButton() const { return _form ? _form->button : QString(); }
  bool IsLoading() const { return _isLoading; }
  /// Why no page is shown; empty while one is.
  QString Problem() const { return _problem; }
  bool CanRetry() const { return _canRetry; }
  bool ShowsHistoryButtons() const { return _showsHistoryButtons; }
  bool CanGoBack() const { return _at > 0; }
  bool CanGoForward() const { return _at + 1 < _history.size(); }

  /// A link of the page, relative to it. Only web addresses are followed.
  Q_INVOKABLE void Follow(const QString& link);
  /// Sends the page's form with these values of its fields, by name, and shows the answer. The form's own hidden
  /// fields go too.
  Q_INVOKABLE void Submit(const QVariantMap& values);
  Q_INVOKABLE void Back();
  Q_INVOKABLE void Forward();
  Q_INVOKABLE void Retry() { Show(); }
  Q_INVOKABLE void Close();

 signals:
  void changed();

 private:
  struct Fetched {
    QString title;
    QString html;
  };

  struct Form {
    struct Field {
      QString name;
      QString type;
      QString value;
      QString placeholder;
    };

    QUrl action;
    bool isPost = false;
    std::vector<Field> fields;
    QString button;
    QString htmlAfter;
  };

  /// Splits the form off the page's markup.
  void ShowPage(const QString& html);

  QUrl Current() const { return _history.value(_at); }
  bool IsOnServer(const QUrl& url) const;
  void Show();
  void ShowProblem(const QString& problem, bool canRetry);
  /// A POST of `form` when it is not null.
  Task<> FetchAsync(QUrl url, int visit, QByteArray form);
  /// A new page in the history, from a link or a form.
  void Visit(const QUrl& target, QByteArray form = {});

  SimulatedDevice& _device;
  QUrl _server;
  std::unique_ptr<QNetworkAccessManager> _network;
  std::map<QString, Fetched> _cache;

  bool _isOpen = false;
  QString _title;
  bool _showsHistoryButtons = true;
  QList<QUrl> _history;
  int _at = -1;
  /// Counts the pages shown, so that a late answer for a page that was left is dropped.
  int _visit = 0;

  QString _pageTitle;
  QString _html;
  std::optional<Form> _form;
  bool _isLoading = false;
  QString _problem;
  bool _canRetry = false;
};
