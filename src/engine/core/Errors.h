// The errors that the app throws. Each keeps its kind, message, inner error and the place it came from.
#pragma once

#include <QString>

#include <exception>
#include <source_location>
#include <vector>

class Error : public std::exception {
 public:
  explicit Error(const QString& message, std::exception_ptr inner = {},
                 std::source_location origin = std::source_location::current());

  const char* what() const noexcept override { return _message.constData(); }
  QString Message() const { return QString::fromUtf8(_message); }
  const std::exception_ptr& Inner() const { return _inner; }
  const std::source_location& Origin() const { return _origin; }

 private:
  QByteArray _message;
  std::exception_ptr _inner;
  std::source_location _origin;
};

struct InvalidOperationError : Error {
  using Error::Error;
};
struct InvalidCastError : Error {
  using Error::Error;
};
struct FormatError : Error {
  using Error::Error;
};
/// A number that does not fit where it has to go.
struct OverflowError : Error {
  using Error::Error;
};
/// A value that must be there is absent or null.
struct NullValueError : Error {
  using Error::Error;
};
/// A map lacks a key that it must have.
struct KeyNotFoundError : Error {
  using Error::Error;
};
struct NotImplementedError : Error {
  using Error::Error;
};
struct TimeoutError : Error {
  using Error::Error;
};

/// The message of the three argument errors is, or names, the parameter.
struct ArgumentError : Error {
  using Error::Error;
};
struct ArgumentNullError : ArgumentError {
  using ArgumentError::ArgumentError;
};
struct ArgumentOutOfRangeError : ArgumentError {
  using ArgumentError::ArgumentError;
};

/// Ends a task as cancelled rather than failed.
struct CancelledError : Error {
  explicit CancelledError(const QString& message = "A task was canceled.",
                          std::source_location origin = std::source_location::current())
      : Error(message, {}, origin) {}
};

/// Several errors as one. Its inner error is its first member.
class AggregateError : public Error {
 public:
  explicit AggregateError(std::vector<std::exception_ptr> members,
                          std::source_location origin = std::source_location::current());

  const std::vector<std::exception_ptr>& Members() const { return _members; }

 private:
  std::vector<std::exception_ptr> _members;
};

/// The error as a T, or null. The pointer lives as long as `error` does.
template <class T>
const T* ErrorAs(const std::exception_ptr& error) {
  if (!error) return nullptr;
  try {
    std::rethrow_exception(error);
  } catch (const T& match) {
    return &match;
  } catch (...) {
    return nullptr;
  }
}

/// The short name of the error's type.
QString KindOf(const std::exception_ptr& error);
QString MessageOf(const std::exception_ptr& error);
/// Where the error was made, then one line for each inner error. Empty for errors that are not ours.
QString TraceOf(const std::exception_ptr& error);
