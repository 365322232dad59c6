// An asset that connects callers with the one responder bound to it.
#pragma once

#include <QObject>

#include "engine/tasks/Task.h"

template <class TRequest, class TReply>
class RequestReplyChannel;

template <class TRequest, class TReply>
class IRequestResponder {
 public:
  IRequestResponder() = default;
  virtual ~IRequestResponder() = default;
  Q_DISABLE_COPY_MOVE(IRequestResponder)

  virtual Task<TReply> RequestAsync(TRequest requestData) = 0;
  virtual TReply Request(TRequest requestData) = 0;

 private:
  friend class RequestReplyChannel<TRequest, TReply>;

  /// Owns nothing. Channels watch it to learn that the responder has gone.
  std::shared_ptr<IRequestResponder> _self{this, [](IRequestResponder*) {}};
};

template <class TRequest, class TReply>
class RequestReplyChannel : public QObject {
 public:
  using Responder = IRequestResponder<TRequest, TReply>;

  /// The binding also ends when the responder is deleted.
  void BindResponder(Responder& responder) {
    if (!_responder.expired()) throw InvalidOperationError("Responder already bound");
    _responder = responder._self;
  }

  void UnbindResponder(const Responder& responder) {
    if (&Bound() != &responder) throw InvalidOperationError("Responder mismatch");
    _responder.reset();
  }

  Task<TReply> RequestAsync(TRequest request) const { return Bound().RequestAsync(std::move(request)); }
  TReply Request(TRequest request) const { return Bound().Request(std::move(request)); }

 private:
  Responder& Bound() const {
    if (_responder.expired()) throw InvalidOperationError("Responder not bound");
    return *_responder.lock();
  }

  std::weak_ptr<Responder> _responder;
};
