// Finds the error that matters inside the one that was caught.
#pragma once

#include "platform/FunctionsError.h"

namespace ExceptionExtensions {

/// The error itself, its inner error, or the first match among the members of an inner aggregate; no deeper. Null
/// when none is a T. The pointer lives as long as `error` does.
template <class T>
const T* TryGetException(const std::exception_ptr& error) {
  if (const T* match = ErrorAs<T>(error)) return match;
  const auto* outer = ErrorAs<Error>(error);
  if (!outer) return nullptr;
  if (const T* match = ErrorAs<T>(outer->Inner())) return match;
  if (const auto* aggregate = ErrorAs<AggregateError>(outer->Inner())) {
    for (const auto& member : aggregate->Members()) {
      if (const T* match = ErrorAs<T>(member)) return match;
    }
  }
  return nullptr;
}

inline bool IsOffline(const FunctionsError& error) {
  return error.ErrorCode() == FunctionsError::Code::Internal && error.Message() == FunctionsError::kOfflineMessage;
}

}  // namespace ExceptionExtensions
