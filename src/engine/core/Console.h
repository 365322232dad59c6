// The engine console: plain, warning and error lines, written from any thread.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QObject;
template <class... Args>
class Event;

namespace Console {

enum class Level { Log, Warning, Error, Exception };

struct Line {
  Level level;
  QString text;
  /// The name of the object that the line is about; may be empty.
  QString context;
};

void Log(const QString& text, const QObject* context = nullptr);
void Warning(const QString& text, const QObject* context = nullptr);
void Error(const QString& text, const QObject* context = nullptr);

/// An error that the player has to hear of, such as a full disk. Written even while the console is off.
void Report(const QString& text);
/// An error that nobody caught. Written even while the console is off; a cancellation is only a warning.
void ReportUnhandled(const std::exception_ptr& error);

/// Runs code at a boundary that errors must not cross: a hook, a callback, a Qt event handler.
template <class Action>
void Guarded(Action&& action) noexcept {
  try {
    action();
  } catch (...) {
    ReportUnhandled(std::current_exception());
  }
}

void SetEnabled(bool enabled);
bool IsEnabled();

/// Raised for each line written on the main thread.
Event<const Line&>& Logged();

/// Replaces standard error as the place where lines go. Calls to `output` never overlap.
void SetOutput(std::function<void(const Line&)> output);

}  // namespace Console
