// An asset that connects callers with the one responder bound to it.
#pragma once

#include <QObject>

#include "engine/tasks/Task.h"

template <class TRequest, class TReply>
class IRequestResponder {
 public:
  virtual ~IRequestResponder() = default;

  virtual Task<TReply> RequestAsync(TRequest requestData) = 0;
  virtual TReply Request(TRequest requestData) = 0;
};

template <class TRequest, class TReply>
class RequestReplyChannel : public QObject {
 public:
  using Responder = IRequestResponder<TRequest, TReply>;

  /// A responder unbinds itself before it goes.
  void BindResponder(Responder& responder) {
    if (_responder) throw InvalidOperationError("Responder already bound");
    _responder = &responder;
  }

  void UnbindResponder(const Responder& responder) {
    if (&Bound() != &responder) throw InvalidOperationError("Responder mismatch");
    _responder = nullptr;
  }

  Task<TReply> RequestAsync(TRequest request) const { return Bound().RequestAsync(std::move(request)); }
  TReply Request(TRequest request) const { return Bound().Request(std::move(request)); }

 private:
  Responder& Bound() const {
    if (!_responder) throw InvalidOperationError("Responder not bound");
    return *_responder;
  }

  Responder* _responder = nullptr;
};
