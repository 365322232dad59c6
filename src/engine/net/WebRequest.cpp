/*
 * Sends a GET through one shared network manager and streams a successful body to the handler.
 * SendAsync picks a coroutine, Transfer or RefuseOffline, and each holds the shared state by
 * value, so the request object may go while it runs. The outcome is written to that state only at
 * the end, which is when IsDone turns true.
 */
#include "engine/net/WebRequest.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include "engine/core/Errors.h"
#include "engine/core/PendingIo.h"
#include "engine/net/NetworkGate.h"
#include "engine/net/ReplyFinished.h"
#include "engine/tasks/Wait.h"

namespace {

constexpr int kHttpOk = 200;
constexpr int kHttpMultipleChoices = 300;
constexpr double kMillisecondsPerSecond = 1000;

QNetworkAccessManager& Manager() {
  // A child of the app object, so that it goes before the app does.
  static QPointer<QNetworkAccessManager> manager;
  // The guarded pointer becomes null when the app object takes the manager with it, and the next
  // call then makes a new one.
  if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
  return *manager;
}

bool IsSuccessStatus(int status) {
  return status >= kHttpOk && status < kHttpMultipleChoices;
}

/// As a server's status line puts it: "HTTP/1.1 404 Not Found".
QString StatusLine(const QNetworkReply& reply, int status) {
  const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  return QString("HTTP/1.1 %1 %2").arg(status).arg(reason).trimmed();
}

}  // namespace

WebRequest::WebRequest(QUrl url) : _state(std::make_shared<State>()) {
  _state->url = std::move(url);
}

WebRequest WebRequest::Get(QUrl url) {
  return WebRequest(std::move(url));
}

Task<> WebRequest::SendAsync() {
  if (_state->isSent) throw InvalidOperationError("a web request is sent only once");
  _state->isSent = true;
  return NetworkGate::IsOnline() ? Transfer(_state) : RefuseOffline(_state);
}

Task<> WebRequest::RefuseOffline(std::shared_ptr<State> state) {
  co_await Wait::NextFrame();
  state->result = Result::ConnectionError;
  state->error = "Cannot connect to destination host";
}

Task<> WebRequest::Transfer(std::shared_ptr<State> state) {
  QNetworkRequest request(state->url);
  // Qt takes whole milliseconds: 30 s becomes 30000.
  request.setTransferTimeout(static_cast<int>(state->timeoutSeconds * kMillisecondsPerSecond));
  const PendingIo io;
  // Signals are cut first, because abort emits finished and the connected lambda refers to locals
  // that are gone by then. Deletion is deferred, as this may run inside one of the reply's own
  // signals.
  const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(Manager().get(request), [](QNetworkReply* done) {
    done->disconnect();
    done->abort();
    done->deleteLater();
  });

  // The body goes to the handler only under a success status, in chunks no larger than its buffer.
  bool refused = false;
  const auto pass = [&state, &refused, raw = reply.get()] {
    const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (refused || !IsSuccessStatus(status)) return;
    const qsizetype size = state->handler ? state->handler->BufferSize() : DownloadHandler::kDefaultBufferSize;
    while (raw->bytesAvailable() > 0) {
      const QByteArray chunk = raw->read(size);
      if (state->handler && !state->handler->ReceiveData(chunk.constData(), chunk.size())) {
        // Set before abort, which can emit finished at once and so lead back into this coroutine.
        refused = true;
        raw->abort();
        return;
      }
    }
  };
  QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), pass);
  co_await ReplyFinished(*reply);
  // Takes bytes still unread when the reply finished; after a refusal it does nothing.
  pass();

  state->responseCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // The order of the cases matters. A refusal aborts the reply, which would otherwise read as a
  // timeout. A 404 also sets a reply error, so the status is judged before that error. A 200 whose
  // body broke off reaches the third case and counts as a connection error.
  if (refused) {
    state->result = Result::DataProcessingError;
    state->error = "The download handler could not take the data";
  } else if (state->responseCode != 0 && !IsSuccessStatus(state->responseCode)) {
    state->result = Result::ProtocolError;
    state->error = StatusLine(*reply, state->responseCode);
  } else if (reply->error() != QNetworkReply::NoError || state->responseCode == 0) {
    state->result = Result::ConnectionError;
    state->error = reply->error() == QNetworkReply::OperationCanceledError ? "Request timeout" : reply->errorString();
  } else {
    if (state->handler) state->handler->CompleteContent();
    state->result = Result::Success;
  }
}
