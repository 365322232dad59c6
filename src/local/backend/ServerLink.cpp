#include "local/backend/ServerLink.h"

#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>

#include <set>

#include "engine/core/Owner.h"
#include "engine/core/PendingIo.h"
#include "engine/net/ReplyFinished.h"
#include "engine/tasks/Wait.h"
#include "platform/Network.h"

namespace {

/// Longer than any answer of a server that is working.
constexpr int kTransferTimeoutMs = 30'000;
constexpr auto kHidden = "<hidden>";

bool IsSecretKey(const std::string& key) {
  // Whoever holds a payout's invoice link ("lnurl") can take the payout, whoever reads a promo, referral or
  // verification code that a player sent ("buid") can redeem it, and whoever names the device's GUID is signed into
  // its guest account.
  static const std::set<std::string> kSecrets = {"token",    "idToken", "refreshToken",   "authToken",
                                                 "password", "secret",  "code",           "lnurl",
                                                 "k1",       "buid",    "zorvodeviceguid"};
  return kSecrets.contains(key);
}

/// A link in a text can carry a code in its query, as the referral link does; inside another link's query its name
/// and "=" are percent-encoded.
std::string WithoutLinkCodes(const std::string& text) {
  static const QRegularExpression kCodeInLink(R"((zorvo(?:_|%5F)code(?:=|%3D))[^&#\s"'<>]+)",
                                              QRegularExpression::CaseInsensitiveOption);
  return QString::fromStdString(text).replace(kCodeInLink, QString(R"(\1)") + kHidden).toStdString();
}

}  // namespace

QString ServerLink::Answer::ErrorStatus() const {
  const auto error = body.find("error");
  if (error == body.end() || !error->is_object()) return {};
  return QString::fromStdString(error->value("status", ""));
}

QString ServerLink::Answer::ErrorMessage() const {
  if (kind != Kind::Answered) return transportError;
  const auto error = body.find("error");
  if (error == body.end() || !error->is_object()) return QString("The server answered with status %1").arg(httpStatus);
  return QString::fromStdString(error->value("message", ""));
}

ServerLink::ServerLink(QUrl server, QObject* parent) : QObject(parent), _server(std::move(server)) {}

ServerLink::~ServerLink() {
  // Requests in flight end before the network manager that carries them.
  Owner::End(this);
}

Task<ServerLink::Answer> ServerLink::PostAsync(QString path, Json body, QString bearer) {
  Answer answer = co_await ExchangeAsync(std::move(path), std::move(body), std::move(bearer));
  co_await Wait::NextFrame();
  if (_latencySeconds > 0) co_await Wait::Seconds(_latencySeconds, TimeBase::Real);
  co_return answer;
}

Task<ServerLink::Answer> ServerLink::ExchangeAsync(QString path, Json body, QString bearer) {
  if (!Network::Get().IsInternetReachable()) {
    co_return Answer{.kind = Answer::Kind::Offline, .transportError = "The device has no connection."};
  }
  if (_failuresToCome > 0) {
    --_failuresToCome;
    co_return Answer{.transportError = "The server could not be reached (a failure that was asked for)."};
  }

  QUrl url = _server;
  url.setPath(_server.path() + path);
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  request.setTransferTimeout(kTransferTimeoutMs);
  if (!bearer.isEmpty()) request.setRawHeader("Authorization", "Bearer " + bearer.toLatin1());

  const PendingIo io;
  const QPointer<QNetworkReply> reply = _network.post(request, QByteArray::fromStdString(body.dump()));
  const auto forget = qScopeGuard([reply] {
    if (reply) reply->deleteLater();
  });
  co_await ReplyFinished(*reply);

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status == 0) co_return Answer{.transportError = "The server could not be reached: " + reply->errorString()};
  const QByteArray served = reply->readAll();
  const QByteArray bytes = _damage.Apply(served);
  Json parsed = Json::parse(bytes.toStdString(), nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) {
    co_return Answer{.transportError = QString("The server's answer with status %1 is no JSON object").arg(status)};
  }
  co_return Answer{
      .kind = Answer::Kind::Answered, .httpStatus = status, .body = std::move(parsed), .isDamaged = bytes != served};
}

Json ServerLink::WithoutSecrets(const Json& value) {
  if (value.is_array()) {
    Json copy = Json::array();
    for (const Json& item : value) copy.push_back(WithoutSecrets(item));
    return copy;
  }
  if (value.is_string()) return WithoutLinkCodes(value.get<std::string>());
  if (!value.is_object()) return value;
  Json copy = Json::object();
  for (const auto& [key, item] : value.items()) {
    if (key == "sig") continue;
    copy[key] = IsSecretKey(key) ? Json(kHidden) : WithoutSecrets(item);
  }
  return copy;
}

#include "moc_ServerLink.cpp"
