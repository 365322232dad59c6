/*
 * Turns a caught error into a log line, trying kinds in a fixed order: null, functions error,
 * backend error, aggregate, then anything else. The first match decides the wording and whether
 * there is a culprit.
 */
#include "framework/logging/ExceptionText.h"

#include "engine/Application.h"
#include "engine/core/Text.h"
#include "framework/logging/ExceptionExtensions.h"
#include "platform/BackendError.h"

ExceptionText ExceptionText::Of(const std::exception_ptr& exception, const QString& source, bool fullStackTrace) {
  if (!exception) return {.line = source + ": <null exception>"};
  const bool isWhole = fullStackTrace || Application::Build().isDebug;
  // Keeps what stands before the first line break: "a\nb" gives "a".
  const QString trace = isWhole ? TraceOf(exception) : TraceOf(exception).section('\n', 0, 0);

  if (const auto* error = ExceptionExtensions::TryGetException<FunctionsError>(exception)) {
    if (ExceptionExtensions::IsOffline(*error)) {
      return {.line = source + ": user is offline", .trace = trace, .isOffline = true};
    }
    // The match may be an inner error, so the culprit is a copy of that one and not the exception
    // that was caught.
    return {
        .line = Format("{0}: functions exception code {1}; {2}; {3}", source, error->ErrorCode(), error->what(), trace),
        .culprit = std::make_exception_ptr(*error)};
  }
  if (const auto* error = ExceptionExtensions::TryGetException<BackendError>(exception)) {
    return {
        .line = Format("{0}: backend exception code {1}; {2}; {3}", source, error->ErrorCode(), error->what(), trace),
        .culprit = std::make_exception_ptr(*error)};
  }
  // This points into `exception`, which the caller must keep alive while reading the members.
  if (const auto* aggregate = ErrorAs<AggregateError>(exception)) return {.aggregate = aggregate};
  return {.line = Format("{0}: exception type {1}: {2}; {3}", source, KindOf(exception), MessageOf(exception), trace),
          .culprit = exception};
}
