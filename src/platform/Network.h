// What the device says of its connection, and a plain request that proves it.
#pragma once

#include <QObject>
#include <QUrl>

#include "engine/tasks/Task.h"
#include "platform/Service.h"

/// How a plain request ended.
class NetworkResponse {
  Q_GADGET

 public:
  enum class Result { Success, ConnectionError, ProtocolError };
  Q_ENUM(Result)

  /// The HTTP status; 0 when no answer came at all.
  int status = 0;
  /// `ProtocolError` for an answer whose status is not 2xx.
  Result result = Result::ConnectionError;
  /// Why no answer came, in the transport's words; may be empty.
  QString error;

  /// Any answer at all, error statuses included, shows that the internet can be reached.
  bool ProvesConnection() const { return status != 0 || result == Result::Success; }
};

class Network : public Service<Network> {
 public:
  using Response = NetworkResponse;

  /// The device's own verdict, which may be wrong in either direction.
  virtual bool IsInternetReachable() const = 0;
  /// A GET of the page. A request that gets no answer ends with a status of 0, not with an error.
  virtual Task<Response> GetAsync(QUrl url) = 0;
};
