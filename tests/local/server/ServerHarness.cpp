/*
 * Runs the server under test on its own thread and talks to it over HTTP, holding the test in a
 * nested event loop until the answer comes or the time limit passes. Requests are resolved against
 * Url(), so the same calls reach either the owned server or one set through UseServerAt. Call and
 * CallTogether sign their fields first, and the sign-in helpers turn answers into sessions that
 * later calls carry. The clock is an atomic shared with the server's callback, so its value
 * outlasts Stop and Start.
 */
#include "local/server/ServerHarness.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

#include "local/server/RequestSignature.h"

namespace {

// Bounds one whole wait and not each reply: AwaitAll gives a batch this long together.
constexpr int kLongestAnswerMs = 20'000;
/// 2026-03-02 12:00 UTC.
constexpr qint64 kStartMs = 1'772'452'800'000;

// The network classes and event loops need an application object. An existing one is kept, since
// Qt allows one at a time. The arguments are static because QCoreApplication refers to them for as
// long as it lives.
void EnsureQt() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static std::string name = "keltrum-tests";
  static std::array<char*, 2> argv{name.data(), nullptr};
  static QCoreApplication qt(argc, argv.data());
}

}  // namespace

// _scratch is declared before _folder, so its path is ready when _folder is derived from it. The
// server starts in here, so settings that it refuses come out of this constructor as an exception.
ServerHarness::ServerHarness(const QString& folder, const Json& settings)
    : _folder(folder.isEmpty() ? _scratch.filePath("server") : folder),
      _nowMs(std::make_shared<std::atomic<qint64>>(kStartMs)) {
  EnsureQt();
  // Written before Start, because the server reads them from its data folder. With empty settings,
  // a settings.json that a given folder already holds stays as it is.
  if (!settings.empty()) {
    QDir().mkpath(_folder);
    QFile file(QDir(_folder).filePath("settings.json"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(settings.dump()));
  }
  Start();
}

void ServerHarness::Start() {
  // make_unique builds the new server before the assignment destroys an old one, so Stop has to
  // come first, or two servers would share the folder for a moment. The lambda holds its own
  // reference to the clock, which keeps it valid on the server's thread.
  _thread = std::make_unique<ServerThread>(LocalServer::Options{.dataFolder = _folder,
                                                                .nowMs = [now = _nowMs] { return now->load(); },
                                                                .servesDeviceLab = _servesDeviceLab,
                                                                .mailboxKey = kMailboxKey});
}

ServerHarness::Reply ServerHarness::Post(const QString& path, const QByteArray& body, const QString& idToken,
                                         const QByteArray& method) {
  QNetworkAccessManager network;
  QNetworkRequest request(Url().resolved(QUrl(path)));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  // An empty token sends no Authorization header at all, rather than an empty bearer.
  if (!idToken.isEmpty()) request.setRawHeader("Authorization", "Bearer " + idToken.toLatin1());
  // The verb is free here, so a test can send a GET that carries a body.
  QNetworkReply* reply = network.sendCustomRequest(request, method, body);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // Tied to the loop, so a timer still pending when the answer arrives dies with it.
  QTimer::singleShot(kLongestAnswerMs, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(reply->isFinished()) << "no answer to " << path.toStdString();
  // Without an HTTP answer the status is 0, and a body that is not JSON becomes a discarded value
  // instead of an exception, so the caller's own expectations do the failing.
  Reply answer{.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
               .body = Json::parse(reply->readAll().toStdString(), nullptr, /*allow_exceptions=*/false)};
  reply->deleteLater();
  return answer;
}

ServerHarness::Page ServerHarness::Get(const QString& path, const QString& idToken) {
  QNetworkAccessManager network;
  QNetworkRequest request(Url().resolved(QUrl(path)));
  if (!idToken.isEmpty()) request.setRawHeader("Authorization", "Bearer " + idToken.toUtf8());
  return PageOf(network.get(request), path);
}

ServerHarness::Page ServerHarness::PostForm(const QString& path, const QByteArray& formBody) {
  QNetworkAccessManager network;
  QNetworkRequest request(Url().resolved(QUrl(path)));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  return PageOf(network.post(request, formBody), path);
}

// The reply belongs to the caller's QNetworkAccessManager, which must therefore outlive this call;
// everything needed is copied into the page first.
ServerHarness::Page ServerHarness::PageOf(QNetworkReply* reply, const QString& path) {
  AwaitAll({reply});
  EXPECT_TRUE(reply->isFinished()) << "no answer to " << path.toStdString();
  Page page{.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            .contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString(),
            .text = QString::fromUtf8(reply->readAll())};
  reply->deleteLater();
  return page;
}

ServerHarness::Reply ServerHarness::Post(const QString& path, const Json& body, const QString& idToken) {
  return Post(path, QByteArray::fromStdString(body.dump()), idToken);
}

// The signature and the token are chosen apart: signedFor replaces only the uid that is signed, so
// a test can send one player's token with fields signed for another. With neither a session nor
// signedFor, the fields are signed for an empty uid and no token goes along.
ServerHarness::Reply ServerHarness::Call(const QString& function, Json data, const Session* session,
                                         std::optional<QString> signedFor) {
  const QString uid = signedFor.value_or(session ? session->uid : QString());
  return Post("/functions/" + function, Json{{"data", Signed(std::move(data), uid)}},
              session ? session->idToken : QString());
}

// Returns when all replies are finished or the time is up, without telling which, so callers check
// isFinished themselves.
void ServerHarness::AwaitAll(const std::vector<QNetworkReply*>& replies) {
  const auto allFinished = [&] {
    return std::ranges::all_of(replies, [](QNetworkReply* reply) { return reply->isFinished(); });
  };
  // A finished reply does not emit its signal again, so without this check the loop would run
  // until the timer. GetTogether depends on it, as it passes awaited replies to PageOf, which
  // waits again.
  if (allFinished()) return;
  QEventLoop loop;
  const auto finishedOne = [&] {
    if (allFinished()) loop.quit();
  };
  for (QNetworkReply* reply : replies) QObject::connect(reply, &QNetworkReply::finished, &loop, finishedOne);
  QTimer::singleShot(kLongestAnswerMs, &loop, &QEventLoop::quit);
  loop.exec();
}

std::vector<ServerHarness::Reply> ServerHarness::CallTogether(const QString& function, const Json& data,
                                                              const Session& session, int times) {
  QNetworkAccessManager network;
  // Signed once, so the requests are the same byte for byte, sig included.
  const QByteArray body = QByteArray::fromStdString(Json{{"data", Signed(data, session.uid)}}.dump());
  std::vector<QNetworkReply*> replies;
  for (int i = 0; i < times; ++i) {
    QNetworkRequest request(Url().resolved(QUrl("/functions/" + function)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Authorization", "Bearer " + session.idToken.toLatin1());
    replies.push_back(network.post(request, body));
  }
  AwaitAll(replies);
  std::vector<Reply> answers;
  for (QNetworkReply* reply : replies) {
    EXPECT_TRUE(reply->isFinished()) << "no answer to " << function.toStdString();
    answers.push_back({.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                       .body = Json::parse(reply->readAll().toStdString(), nullptr, /*allow_exceptions=*/false)});
    reply->deleteLater();
  }
  return answers;
}

std::vector<ServerHarness::Page> ServerHarness::GetTogether(const QStringList& paths) {
  QNetworkAccessManager network;
  std::vector<QNetworkReply*> replies;
  for (const QString& path : paths) replies.push_back(network.get(QNetworkRequest(Url().resolved(QUrl(path)))));
  AwaitAll(replies);
  std::vector<Page> pages;
  pages.reserve(replies.size());
  // The batch has been awaited, so PageOf returns at once; after a timeout, though, each
  // unfinished reply gets another full wait there.
  for (std::size_t i = 0; i < replies.size(); ++i) pages.push_back(PageOf(replies[i], paths[i]));
  return pages;
}

// Signing in takes two steps: the function, signed for no uid, gives a custom token, and the auth
// endpoint exchanges that for a session. If the first answer has no result, Result() throws after
// the expectation has logged the body.
ServerHarness::Session ServerHarness::NewGuest(const QString& device) {
  const Reply guest = Call("zorvosdk-signInToLimitedAccount", {{"zorvodeviceguid", device}});
  EXPECT_EQ(guest.status, 200) << guest.body.dump();
  return SessionOf(Post("/auth/signInWithCustomToken", Json{{"token", guest.Result().at("token")}}));
}

ServerHarness::Session ServerHarness::NewStandard(const QString& email, const QString& password) {
  return SessionOf(Post("/auth/signUp", Json{{"email", email}, {"password", password}}));
}

// A field missing from the answer becomes an empty string, so a refused sign-in gives an empty
// session besides the failed expectation.
ServerHarness::Session ServerHarness::SessionOf(const Reply& reply) {
  EXPECT_EQ(reply.status, 200) << reply.body.dump();
  return {.uid = reply.body.value("user", Json::object()).value("uid", QString()),
          .idToken = reply.body.value("idToken", QString()),
          .refreshToken = reply.body.value("refreshToken", QString())};
}

// Each game is answered before the next is sent. A count of 0 returns a null Json.
Json ServerHarness::PlayGames(const Session& session, int count) {
  Json last;
  for (int i = 0; i < count; ++i) {
    const Reply reply = Call("zorvosdk-levelComplete", Json::object(), &session);
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    last = reply.Result();
  }
  return last;
}

// The text is taken from the data before sig is added, so the signature does not cover itself.
// Null data becomes an empty object, which gives sig a place to go.
Json ServerHarness::Signed(Json data, const QString& uid) {
  if (data.is_null()) data = Json::object();
  // What cannot be signed goes out as it is, for the server to refuse.
  if (const auto text = RequestSignature::SignedText(data, uid, kSigningConstant)) {
    data["sig"] = RequestSignature::Hash(*text).toStdString();
  }
  return data;
}
