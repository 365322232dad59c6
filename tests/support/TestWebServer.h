// A small HTTP server for tests of web pages: it answers each path as told and records what it was asked.
#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <map>

class TestWebServer {
 public:
  struct Answer {
    QByteArray body;
    QByteArray status = "200 OK";
    QByteArray type = "text/html; charset=utf-8";
    /// Sent as they stand, one a line.
    QList<QByteArray> headers;
    /// Never answers: the connection stays open with nothing on it.
    bool stalls = false;
    /// Answers only once `Release` is called for its path.
    bool waits = false;
  };

  struct Request {
    QByteArray path;
    std::map<QByteArray, QByteArray> headers;
  };

  /// On a free port, or on the one given.
  explicit TestWebServer(quint16 port = 0) {
    _server.listen(QHostAddress::LocalHost, port);
    QObject::connect(&_server, &QTcpServer::newConnection, [this] { Accept(); });
  }

  /// "http://127.0.0.1:PORT".
  QUrl Origin() const { return {QString("http://127.0.0.1:%1").arg(_server.serverPort())}; }
  QUrl At(const QString& path) const { return Origin().resolved(QUrl(path)); }

  void Serve(const QByteArray& path, Answer answer) { _answers[path] = std::move(answer); }

  /// Answers the requests for the path that wait, as it is served now.
  void Release(const QByteArray& path) {
    for (const QPointer<QTcpSocket>& socket : std::exchange(_waiting[path], {})) {
      if (socket) Reply(*socket, _answers.at(path));
    }
  }

  /// Stops listening and drops every connection, as a server that is down.
  void Close() {
    _server.close();
    for (QTcpSocket* socket : _server.findChildren<QTcpSocket*>()) socket->abort();
  }

  std::vector<Request> requests;

  /// The requests for paths that start with this, in the order they came.
  std::vector<Request> RequestsFor(const QByteArray& prefix) const {
    std::vector<Request> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const Request& r) { return r.path.startsWith(prefix); });
    return found;
  }

 private:
  void Accept() {
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
      socket->setParent(&_server);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
    }
  }

  void Read(QTcpSocket* socket) {
    QByteArray& buffer = _buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.remove(0, end + 4);
    Request request;
    request.path = lines.value(0).split(' ').value(1);
    for (const QByteArray& line : lines.mid(1)) {
      const qsizetype colon = line.indexOf(':');
      if (colon > 0) request.headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
    }
    requests.push_back(request);
    const QByteArray path = request.path.split('?').value(0);
    const auto found = _answers.find(path);
    const Answer answer =
        found == _answers.end() ? Answer{.body = "missing", .status = "404 Not Found"} : found->second;
    if (answer.stalls) return;
    if (answer.waits) {
      _waiting[path].emplace_back(socket);
      return;
    }
    Reply(*socket, answer);
  }

  static void Reply(QTcpSocket& socket, const Answer& answer) {
    QByteArray reply = "HTTP/1.1 " + answer.status + "\r\nContent-Type: " + answer.type +
                       "\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
                       "\r\nCache-Control: no-store\r\n";
    for (const QByteArray& header : answer.headers) reply += header + "\r\n";
    socket.write(reply + "\r\n" + answer.body);
  }

  QTcpServer _server;
  std::map<QByteArray, Answer> _answers;
  std::map<QTcpSocket*, QByteArray> _buffers;
  std::map<QByteArray, std::vector<QPointer<QTcpSocket>>> _waiting;
};
