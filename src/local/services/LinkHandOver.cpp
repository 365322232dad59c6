/*
 * Passes a link from a newly started process to the one already running on the same profile, over
 * a local socket whose name both sides derive from the profile's path. The sender writes one line
 * of UTF-8 and waits for a one-line verdict. The listening side gathers the bytes until the line
 * is complete or too long, checks it, answers, closes the connection and passes an accepted link
 * to the callback.
 */
#include "local/services/LinkHandOver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QUrl>

#include "engine/core/Console.h"

namespace {

constexpr int kConnectMs = 500;
constexpr int kAnswerMs = 3000;
constexpr QByteArrayView kTaken = "taken\n";
// The longer of the two answers, 8 bytes against 6, so its size also bounds what SendToRunningApp
// reads.
constexpr QByteArrayView kRefused = "refused\n";
/// The most that a link of the longest length takes in UTF-8, and its line's end.
constexpr qsizetype kLongestLine = LinkHandOver::kLongestLink * 4 + 1;

/// The text of one line, or none when it is not one line of UTF-8.
std::optional<QString> LineOf(const QByteArray& received) {
  // The one line end must be the last byte: "a\nb\n" has two and "a\nb" does not end in one, so
  // both give none.
  if (!received.endsWith('\n') || received.count('\n') != 1) return std::nullopt;
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder(received.chopped(1));
  if (decoder.hasError()) return std::nullopt;
  return text;
}

}  // namespace

bool LinkHandOver::IsAcceptable(const QString& link) {
  if (link.isEmpty() || link.size() > kLongestLink) return false;
  // The test runs over UTF-16 units, and half of a surrogate pair does not count as printable, so
  // characters such as emoji pass only when percent-encoded.
  if (std::ranges::any_of(link, [](QChar c) { return c.isSpace() || !c.isPrint(); })) return false;
  const QUrl url(link, QUrl::StrictMode);
  return url.isValid() && !url.scheme().isEmpty();
}

LinkHandOver::Outcome LinkHandOver::SendToRunningApp(const QString& profile, const QString& link) {
  QLocalSocket socket;
  socket.connectToServer(ServerName(profile));
  if (!socket.waitForConnected(kConnectMs)) return Outcome::NoRunningApp;
  socket.write(link.toUtf8() + '\n');
  QByteArray answer;
  // The answer may come in pieces. The loop ends at a line end, at 8 bytes, or when a wait fails;
  // the time limit applies to each wait, not to the whole exchange.
  while (!answer.endsWith('\n') && answer.size() < kRefused.size() && socket.waitForReadyRead(kAnswerMs)) {
    answer += socket.readAll();
  }
  // Silence, a cut connection or an unknown answer counts as Refused too, since only the exact
  // text means that the link was taken.
  return answer == kTaken ? Outcome::Taken : Outcome::Refused;
}

LinkHandOver::LinkHandOver(const QString& profile, std::function<void(const QString&)> receive)
    : _receive(std::move(receive)) {
  // Access options take effect when listening starts, so they have to be set before Listen.
  _server.setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(&_server, &QLocalServer::newConnection, [this] { Accept(); });
  Listen(ServerName(profile));
}

QString LinkHandOver::ServerName(const QString& profile) {
  // The absolute path gives a relative and a full spelling of the same folder one name. Sender and
  // listener must both go through here, or they would not meet.
  const QByteArray path = QDir(profile).absolutePath().toUtf8();
  return "keltrum-solitaire-" + QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32);
}

void LinkHandOver::Listen(const QString& name) {
  // Listening fails both when another run holds the name and when a dead one left its socket
  // behind. The probe tells them apart: removing the name without it could cut off a live run.
  if (_server.listen(name)) return;
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(kConnectMs)) {
    Console::Warning("another run of the app takes the links of this profile");
    return;
  }
  // What a run that crashed left behind.
  QLocalServer::removeServer(name);
  if (!_server.listen(name)) Console::Error("links of later starts cannot reach this run: " + _server.errorString());
}

void LinkHandOver::Accept() {
  while (QLocalSocket* socket = _server.nextPendingConnection()) {
    socket->setParent(&_server);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      QByteArray received = socket->property("received").toByteArray() + socket->readAll();
      // Without a line end yet, the bytes wait in the socket's property for the next read, up to
      // 2048 * 4 + 1 = 8193 of them. Beyond that the line is refused without waiting for its end.
      if (!received.contains('\n') && received.size() <= kLongestLine) {
        socket->setProperty("received", received);
        return;
      }
      socket->setProperty("received", {});
      const auto line = received.size() <= kLongestLine ? LineOf(received) : std::nullopt;
      const bool isTaken = line && IsAcceptable(*line);
      socket->write(isTaken ? kTaken.toByteArray() : kRefused.toByteArray());
      socket->disconnectFromServer();
      // Never the link itself: it may carry a code.
      if (isTaken) return _receive(*line);
      Console::Warning("refused what a later start handed over: it is not one link");
    });
  }
}
