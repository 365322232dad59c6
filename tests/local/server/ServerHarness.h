// A local server on a thread of its own, on a folder and a clock that the test owns, and a blocking HTTP client.
#pragma once

#include <QTemporaryDir>
#include <QUrl>

class QNetworkReply;

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "local/server/ServerThread.h"

class ServerHarness {
 public:
  struct Reply {
    int status = 0;
    Json body;

    QString ErrorStatus() const { return body.value("error", Json::object()).value("status", QString()); }
    QString ErrorMessage() const { return body.value("error", Json::object()).value("message", QString()); }
    const Json& Result() const { return body.at("result"); }
  };

  /// A page, as a browser gets it.
  struct Page {
    int status = 0;
    QString contentType;
    QString text;
  };

  /// A signed-in account as a client holds it.
  struct Session {
    QString uid;
    QString idToken;
    QString refreshToken;
  };

  static constexpr auto kSigningConstant = "KQZVMRTLXPWNHGDYBC";
  /// Strong enough for the server to take it.
  static constexpr auto kPassword = "Secret words 1";
  /// What the simulated phone reads the outbox with.
  static constexpr auto kMailboxKey = "the phone's own key";

  /// On a new folder, or on `folder`; `settings` is written to the folder's settings.json when it is not empty.
  explicit ServerHarness(const QString& folder = {}, const Json& settings = {});

  void Stop() { _thread.reset(); }
  void Start();
  /// Starts the server again as the device lab's, on the same folder.
  void ServeDeviceLab() {
    Stop();
    _servesDeviceLab = true;
    Start();
  }
  /// From now on requests go to a server that runs elsewhere.
  void UseServerAt(const QUrl& url) { _elsewhere = url; }
  void AdvanceClock(qint64 ms) { *_nowMs += ms; }

  const QString& Folder() const { return _folder; }
  QUrl Url() const { return _elsewhere.isEmpty() ? _thread->Url() : _elsewhere; }

  /// Waits for the answer, however it ends.
  Reply Post(const QString& path, const QByteArray& body, const QString& idToken = {},
             const QByteArray& method = "POST");
  Reply Post(const QString& path, const Json& body, const QString& idToken = {});
  /// The outbox, as the simulated phone reads it.
  Reply ReadMailbox(const Json& body = {{"after", 0}}) { return Post("/device/mailbox", body, kMailboxKey); }
  /// With the bearer token that the app's web view sends, when one is given.
  Page Get(const QString& path, const QString& idToken = {});
  /// A form as a browser sends it, form-encoded.
  Page PostForm(const QString& path, const QByteArray& formBody);
  /// Calls a function with the fields signed for the session's uid, or for `signedFor` when given.
  Reply Call(const QString& function, Json data, const Session* session = nullptr,
             std::optional<QString> signedFor = std::nullopt);

  /// The same call `times` times at once, each on a connection of its own; the answers in the order sent.
  std::vector<Reply> CallTogether(const QString& function, const Json& data, const Session& session, int times);
  /// Pages fetched at once, as wallets racing for them would; the answers in the order of the paths.
  std::vector<Page> GetTogether(const QStringList& paths);

  Session NewGuest(const QString& device = "device-1");
  Session NewStandard(const QString& email, const QString& password = kPassword);
  /// A session from a sign-in answer.
  static Session SessionOf(const Reply& reply);
  /// The answer to the last of `count` finished games.
  Json PlayGames(const Session& session, int count);

  static Json Signed(Json data, const QString& uid);

 private:
  static Page PageOf(QNetworkReply* reply, const QString& path);
  static void AwaitAll(const std::vector<QNetworkReply*>& replies);

  QTemporaryDir _scratch;
  QString _folder;
  std::shared_ptr<std::atomic<qint64>> _nowMs;
  std::unique_ptr<ServerThread> _thread;
  QUrl _elsewhere;
  bool _servesDeviceLab = false;
};
