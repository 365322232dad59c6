/*
 * Passes lines from any thread to one output. `Log`, `Warning` and `Error` obey the enabled
 * switch, while `Report` goes straight to `Write`, as do unhandled errors other than
 * cancellations. `Write` hands the line to the output under a lock, then announces it to listeners
 * if it is on the main thread.
 */
#include "engine/core/Console.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QThread>

#include <atomic>
#include <mutex>

#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/core/Text.h"

namespace Console {
namespace {

std::atomic<bool> isEnabled = true;
std::mutex outputMutex;

std::function<void(const Line&)>& Output() {
  // Never destroyed, here and below: a static that goes at exit may still have an error to report.
  static auto& output = *new std::function<void(const Line&)>;
  return output;
}

const char* LabelOf(Level level) {
  switch (level) {
    case Level::Log: return "";
    case Level::Warning: return "warning: ";
    case Level::Error:
    case Level::Exception: break;
  }
  return "error: ";
}

void Print(const Line& line) {
  static const auto& colourMarkup = *new QRegularExpression("</?color(=[^>]*)?>");
  const char* label = LabelOf(line.level);
  const QString context = line.context.isEmpty() ? QString() : Format(" [{0}]", line.context);
  // An error "<color=red>Low</color>" about an object named "Shop" prints as "error: Low [Shop]".
  std::fputs(qUtf8Printable(label + QString(line.text).remove(colourMarkup) + context + '\n'), stderr);
}

bool IsMainThread() {
  const auto* app = QCoreApplication::instance();
  // False while no application object exists, so lines written then reach the output but not the
  // listeners.
  return app && app->thread() == QThread::currentThread();
}

void Announce(const Line& line) {
  // A listener that logs must not hear itself.
  static bool isAnnouncing = false;
  if (isAnnouncing) return;
  const QScopedValueRollback announcing(isAnnouncing, true);
  // If a listener throws, its error is written but not announced, because the flag is still set.
  Guarded([&] { Logged().Raise(line); });
}

void Write(const Line& line) {
  {
    // The output runs while this lock is held, and the mutex is not recursive, so an output must
    // not write to the console itself.
    const std::scoped_lock lock(outputMutex);
    Output() ? Output()(line) : Print(line);
  }
  // Done after the lock is released, so that a listener may log.
  if (IsMainThread()) Announce(line);
}

void WriteIfEnabled(Level level, const QString& text, const QObject* context) {
  if (isEnabled) Write({level, text, context ? context->objectName() : QString()});
}

}  // namespace

void Log(const QString& text, const QObject* context) {
  WriteIfEnabled(Level::Log, text, context);
}

void Warning(const QString& text, const QObject* context) {
  WriteIfEnabled(Level::Warning, text, context);
}

void Error(const QString& text, const QObject* context) {
  WriteIfEnabled(Level::Error, text, context);
}

void Report(const QString& text) {
  Write({Level::Error, text, {}});
}

void ReportUnhandled(const std::exception_ptr& error) {
  // Goes through `Warning`, so a cancellation is not written while the console is off.
  if (ErrorAs<CancelledError>(error)) return Warning(MessageOf(error));
  Write({Level::Exception, Format("{0}: {1}\n{2}", KindOf(error), MessageOf(error), TraceOf(error)).trimmed(), {}});
}

void SetEnabled(bool enabled) {
  isEnabled = enabled;
}

bool IsEnabled() {
  return isEnabled;
}

Event<const Line&>& Logged() {
  static Event<const Line&> logged;
  return logged;
}

void SetOutput(std::function<void(const Line&)> output) {
  // Waits for a running output call to end before replacing it. An empty function brings back
  // standard error.
  const std::scoped_lock lock(outputMutex);
  Output() = std::move(output);
}

}  // namespace Console
