// Puts an error into words, for both the facade and the named loggers.
#pragma once

#include "engine/core/Errors.h"

struct ExceptionText {
  /// A debug build always gives the full trace; otherwise only its first line unless asked.
  static ExceptionText Of(const std::exception_ptr& exception, const QString& source, bool fullStackTrace);

  /// Empty for an aggregate, and without the trace when the user is offline: each logger has its own way with those.
  QString line;
  QString trace;
  bool isOffline = false;
  /// Lives as long as the exception does.
  const AggregateError* aggregate = nullptr;
  /// The error that the line is about, where it deserves a crash report.
  std::exception_ptr culprit;
};
