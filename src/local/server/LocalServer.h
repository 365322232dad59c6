// The server that stands in for the hosted backend: authentication, the named server functions and remote settings,
// over HTTP and JSON on the loopback address, with its state in one data folder.
#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

struct Account;
struct ServerContext;
class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

class LocalServer final : public QObject {
  Q_OBJECT

 public:
  struct Options {
    /// Holds the database, the signing key and an optional settings.json. Made when missing.
    QString dataFolder;
    /// Zero takes any free port.
    quint16 port = 0;
    /// Milliseconds since 1970 in UTC. The system clock when empty.
    std::function<qint64()> nowMs;
    /// Serves the device lab, whose backend queues its players no first messages: they would pop up over the screens
    /// that its scenarios test. A settings.json in the data folder still has the last word.
    bool servesDeviceLab = false;
    /// The key of the run that the simulated phone reads its mail with; the outbox holds every player's codes and
    /// links, so nobody else may. Empty keeps the mailbox closed.
    QString mailboxKey;
  };

  /// Opens the data folder and listens on 127.0.0.1. Throws `std::runtime_error` with the reason when it cannot.
  explicit LocalServer(Options options, QObject* parent = nullptr);
  ~LocalServer() override;

  /// Such as "http://127.0.0.1:4000".
  QUrl Url() const;

 private:
  struct State;

  QHttpServerResponse CallFunction(const QString& name, const QHttpServerRequest& request);
  QHttpServerResponse CallAuth(const QString& operation, const QHttpServerRequest& request);
  QHttpServerResponse FetchRemoteConfig(const QHttpServerRequest& request);
  /// Makes a page for the bearer of the request's token, or for nobody when it has none that holds, in one
  /// transaction.
  using PlayerPage = std::function<QHttpServerResponse(ServerContext&, const std::optional<Account>&)>;
  QHttpServerResponse ServePlayerPage(const QHttpServerRequest& request, const char* what, const PlayerPage& page);
  QHttpServerResponse ServeMessages(const QString& kind, const QString& mid, const QHttpServerRequest& request);
  QHttpServerResponse ReadMailbox(const QHttpServerRequest& request);
  QHttpServerResponse ServeReferralPage(const QString& page, const QHttpServerRequest& request);
  QHttpServerResponse ResetPassword(const QHttpServerRequest& request);
  /// Counts the visit when the link holds, and shows the quest's page whether or not it does.
  QHttpServerResponse VisitQuest(const QString& quest, const QHttpServerRequest& request);
  QHttpServerResponse Withdraw(const QString& key, const QHttpServerRequest& request, bool isClaim);

  std::unique_ptr<State> _state;
  std::unique_ptr<QHttpServer> _http;
};
