// A GET over HTTP whose body goes to a download handler, sent once and awaited on the main thread.
#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

#include "engine/net/DownloadHandler.h"
#include "engine/tasks/Task.h"

class WebRequestResult {
  Q_GADGET

 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
  Q_ENUM(Result)
};

class WebRequest {
 public:
  using Result = WebRequestResult::Result;

  /// Of real time without a byte arriving, after which a transfer fails as a connection error.
  static constexpr double kDefaultTimeoutSeconds = 30;

  static WebRequest Get(QUrl url);

  const QUrl& Url() const { return _state->url; }
  /// Without a handler the body is dropped.
  void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) { _state->handler = std::move(handler); }
  const std::shared_ptr<DownloadHandler>& GetDownloadHandler() const { return _state->handler; }
  void SetTimeoutSeconds(double seconds) { _state->timeoutSeconds = seconds; }

  /// Main thread only, once. Ends when the request has finished, however it ended, and never fails; while the
  /// device is offline it ends in a later frame as a connection error without trying.
  Task<> SendAsync();

  Result GetResult() const { return _state->result; }
  bool IsDone() const { return _state->result != Result::InProgress && _state->isSent; }
  /// Why it did not succeed, in words; empty after a success.
  const QString& Error() const { return _state->error; }
  /// The HTTP status; 0 when no answer came.
  int ResponseCode() const { return _state->responseCode; }

 private:
  struct State {
    QUrl url;
    std::shared_ptr<DownloadHandler> handler;
    double timeoutSeconds = kDefaultTimeoutSeconds;
    bool isSent = false;
    Result result = Result::InProgress;
    QString error;
    int responseCode = 0;
  };

  explicit WebRequest(QUrl url);
  static Task<> Transfer(std::shared_ptr<State> state);
  static Task<> RefuseOffline(std::shared_ptr<State> state);

  std::shared_ptr<State> _state;
};
