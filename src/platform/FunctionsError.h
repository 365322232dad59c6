// How a call to a server function fails.
#pragma once

#include <QObject>

#include "engine/core/Errors.h"

class FunctionsError : public Error {
  Q_GADGET

 public:
  enum class Code {
    None,
    Cancelled,
    Unknown,
    InvalidArgument,
    DeadlineExceeded,
    NotFound,
    AlreadyExists,
    PermissionDenied,
    ResourceExhausted,
    FailedPrecondition,
    Aborted,
    OutOfRange,
    Unimplemented,
    Internal,
    Unavailable,
    DataLoss,
    Unauthenticated,
  };
  Q_ENUM(Code)

  /// The service has no code for a device without a network: it answers `Internal` with this message.
  static constexpr auto kOfflineMessage = "The Internet connection appears to be offline.";

  FunctionsError(Code code, const QString& message, std::source_location origin = std::source_location::current())
      : Error(message, {}, origin), _code(code) {}

  Code ErrorCode() const { return _code; }

 private:
  Code _code;
};
