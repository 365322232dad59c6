// A network whose state a test sets. Each request answers in the next frame.
#pragma once

#include "engine/tasks/Wait.h"
#include "platform/Network.h"

class FakeNetwork final : public Network {
 public:
  enum class Answer { Ok, HttpError, None };

  FakeNetwork() { Install(this); }
  ~FakeNetwork() override { Install(nullptr); }
  Q_DISABLE_COPY_MOVE(FakeNetwork)

  bool isReachable = true;
  Answer answer = Answer::Ok;
  QList<QUrl> requests;

  void SetOnline(bool isOnline) {
    isReachable = isOnline;
    answer = isOnline ? Answer::Ok : Answer::None;
  }

  bool IsInternetReachable() const override { return isReachable; }

  Task<bool> GetAsync(QUrl url) override {
    requests << url;
    const Answer given = answer;
    co_await Wait::NextFrame();
    if (given == Answer::None) throw Error("Cannot resolve destination host");
    co_return given == Answer::Ok;
  }
};
