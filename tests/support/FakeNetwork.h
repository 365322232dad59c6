// A network whose state a test sets. Each request answers in the next frame.
#pragma once

#include "engine/tasks/Wait.h"
#include "platform/Network.h"

class FakeNetwork final : public Network {
 public:
  FakeNetwork() { Install(this); }
  ~FakeNetwork() override { Install(nullptr); }
  Q_DISABLE_COPY_MOVE(FakeNetwork)

  bool isReachable = true;
  /// Of the page's answer; 0 for none at all, which then comes with `error`.
  int status = 200;
  QString error = "Cannot resolve destination host";
  QList<QUrl> requests;

  void SetOnline(bool isOnline) {
    isReachable = isOnline;
    status = isOnline ? 200 : 0;
  }

  bool IsInternetReachable() const override { return isReachable; }

  Task<Response> GetAsync(QUrl url) override {
    requests << url;
    const int given = status;
    const QString why = error;
    co_await Wait::NextFrame();
    if (given == 0) co_return Response{.error = why};
    using enum Response::Result;
    co_return Response{.status = given, .result = given / 100 == 2 ? Success : ProtocolError};
  }
};
