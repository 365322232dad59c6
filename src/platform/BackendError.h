// How the hosted backend's other services fail. Each service has its own numbers.
#pragma once

#include "engine/core/Errors.h"

class BackendError : public Error {
 public:
  BackendError(int code, const QString& message, std::source_location origin = std::source_location::current())
      : Error(message, {}, origin), _code(code) {}

  int ErrorCode() const { return _code; }

 private:
  int _code;
};
