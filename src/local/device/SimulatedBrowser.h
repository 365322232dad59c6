// A browser of the simulated device: it shows the local server's pages, keeps their history and a cache of them.
#pragma once

#include <QNetworkAccessManager>
#include <QQmlEngine>

#include <map>
#include <optional>
#include <vector>

#include "engine/tasks/Task.h"
#include "local/device/DeviceBrowser.h"

/// Main thread only. The device's text browser: it reads the page's text itself.
class SimulatedBrowser : public DeviceBrowser {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A browser belongs to the simulated device")
  /// The page's markup; for a page with a form, its part before the form.
  Q_PROPERTY(QString html READ Html NOTIFY changed)
  /// A page's first form, which the browser shows with fields of its own: the markup after it, the fields that the
  /// player fills in (each a map of "name", "placeholder" and "isPassword"), and the caption of its button.
  Q_PROPERTY(bool hasForm READ HasForm NOTIFY changed)
  Q_PROPERTY(QString htmlAfterForm READ HtmlAfterForm NOTIFY changed)
  Q_PROPERTY(QVariantList formFields READ FormFields NOTIFY changed)
  Q_PROPERTY(QString formButton READ FormButton NOTIFY changed)

 public:
  SimulatedBrowser(SimulatedDevice& device, QObject* parent = nullptr);
  ~SimulatedBrowser() override;

  /// A new history that starts with the page; the store's address of an app is its store page on the server. An empty
  /// title shows the page's own.
  void Open(const QUrl& url, const QString& title, bool showsHistoryButtons) override;
  void ClearCache() { _cache.clear(); }
  int CachedPages() const { return static_cast<int>(_cache.size()); }

  QString Html() const { return _html; }
  bool HasForm() const { return _form.has_value(); }
  QString HtmlAfterForm() const { return _form ? _form->htmlAfter : QString(); }
  QVariantList FormFields() const;
  QString FormButton() const { return _form ? _form->button : QString(); }
  QString PageTitle() const override { return _pageTitle; }
  bool IsLoading() const override { return _isLoading; }
  bool CanGoBack() const override { return _at > 0; }
  bool CanGoForward() const override { return _at + 1 < _history.size(); }

  void Follow(const QString& link) override;
  /// Sends the page's form with these values of its fields, by name, and shows the answer. The form's own hidden
  /// fields go too.
  Q_INVOKABLE void Submit(const QVariantMap& values);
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

  void Show();
  /// A POST of `form` when it is not null.
  Task<> FetchAsync(QUrl url, int visit, QByteArray form);
  /// A new page in the history, from a link or a form.
  void Visit(const QUrl& target, QByteArray form = {});

  std::unique_ptr<QNetworkAccessManager> _network;
  std::map<QString, Fetched> _cache;

  QList<QUrl> _history;
  int _at = -1;
  /// Counts the pages shown, so that a late answer for a page that was left is dropped.
  int _visit = 0;

  QString _pageTitle;
  QString _html;
  std::optional<Form> _form;
  bool _isLoading = false;
};
