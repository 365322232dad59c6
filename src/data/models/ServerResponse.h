// The base of typed server answers: a response code read from a named key, and a result parsed on first use when
// the answer counts as a success.
#pragma once

#include "backend/functions/CallableResult.h"

/// The read-only view that typed calls return.
template <class TResult, class TCode>
class IServerResponse {
 public:
  virtual ~IServerResponse() = default;

  virtual bool Success() const = 0;
  virtual TCode ResponseCode() const = 0;
  virtual TResult Result() const = 0;
};

template <class TResult, class TCode>
class ServerResponse : public IServerResponse<TResult, TCode> {
 public:
  /// Reads the code. Called once, by the gateway, right after construction.
  void Initialize(const CallableResult& result);
};
