/*
 * Writes lines to the console and, once analytics is on, sends them as `debug_log` events, whole
 * or in pieces. Direct calls demand the main thread. Queued text calls take the direct path when
 * they can; otherwise they print at once and leave the text to `QueuedLogMessages`, which later
 * passes it to `SendAll`. Exceptions are first put into words by `ExceptionText` and then logged
 * as errors.
 */
#include "framework/logging/ULog.h"

#include "engine/core/Console.h"
#include "framework/FrameworkHooks.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ExceptionText.h"
#include "framework/logging/QueuedLogMessages.h"
#include "framework/threading/ThreadHelper.h"
#include "platform/CrashReporter.h"

namespace {

using MessageType = ULog::QueuedLogMessages::MessageType;

constexpr auto kColour = "#CDF6FF";
// Counted in UTF-16 units, as `QString` counts, not in characters or bytes.
constexpr qsizetype kLongestPiece = 100;

// Only the main thread touches these.
bool analyticsStarted = false;
// Stays true once set, so a later change of the hook's answer goes unnoticed.
bool isVerbose = false;

QString Coloured(const QString& line) {
  return Format("<color={0}>{1}</color>", kColour, line);
}

QString Tagged(const QString& message, const QString& memberName) {
  return memberName.isEmpty() ? message : Format("[{0}] {1}", memberName, message);
}

/// One less than the most where the cut would fall inside a character.
qsizetype FirstPieceLength(QStringView text) {
  if (text.size() <= kLongestPiece) return text.size();
  // If unit 100 is a low surrogate, its other half is unit 99. Taking 99 units (0 to 98) moves the
  // pair into the next piece together.
  return text[kLongestPiece].isLowSurrogate() ? kLongestPiece - 1 : kLongestPiece;
}

// The thread test must come first, so that other threads never read the plain bool. The flag is
// not refreshed here: texts go on being queued until a main-thread call to `IsReadyToLog` has seen
// analytics on.
bool CanSkipQueue() {
  return ThreadDetect::IsMainThread() && analyticsStarted;
}

void WarnLogIsQueued(const QString& eventName) {
  if (!Application::Build().isDebug && !EnvironmentHelper::IsStaging()) return;
  const auto& hooks = FrameworkHooks::Get();
  Console::Warning(
      Format("event '{0}' was queued for logging; backend started {1}; terms agreed {2}; tracking allowed {3}",
             eventName, analyticsStarted, hooks.areTermsAgreed(), hooks.isTrackingAllowed()));
}

// Calls itself for the members of an aggregate, adding to the source at each level: "Shop" becomes
// "Shop/inner", and an aggregate within that gives "Shop/inner/inner". A null member yields its
// own line.
QString BuildMessage(const std::exception_ptr& exception, const QString& source, bool fullStackTrace) {
  const auto text = ExceptionText::Of(exception, source, fullStackTrace);
  if (text.isOffline) return Format("{0}; {1}", text.line, text.trace);
  if (!text.aggregate) return text.line;

  QString block = Format("--- agg exception ({0}) ---\n", source);
  for (const auto& member : text.aggregate->Members()) {
    block += BuildMessage(member, source + "/inner", fullStackTrace) + '\n';
  }
  return block + "--- end aggregate exception ---\n";
}

}  // namespace

// The colour markup is for the console; the event carries the bare text.
void ULog::Log(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  Console::Log(Coloured(text));
  SendWhole(text);
}

void ULog::LogLong(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  Console::Log(text);
  SendAll(text);
}

void ULog::LogWarning(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  // An empty warning gets no tag, so `SendAll` finds nothing to send. An empty error, by contrast,
  // still goes out as its tag.
  const QString line = text.isEmpty() ? text : "[WARNING]: " + text;
  Console::Warning(Coloured(line));
  SendAll(line);
}

void ULog::LogError(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  Console::Error(Coloured("ERROR: " + text));
  SendAll("[ERROR]: " + text);
}

// Needs the main thread even when muted, since `IsVerbose` checks for it. A muted text reaches the
// console but not analytics.
void ULog::LogVerbose(const QString& text) {
  IsVerbose() ? LogLong(text) : Console::Log("[VERBOSE (muted)] " + text);
}

bool ULog::IsVerbose() {
  ThreadDetect::ThrowIfNotMainThread();
  // The hook is asked only after analytics is on, so verbose texts are muted until then.
  if (!isVerbose) isVerbose = IsReadyToLog() && FrameworkHooks::Get().isVerboseLoggingEnabled();
  return isVerbose;
}

void ULog::LogTagged(const QString& message, const QString& memberName) {
  Log(Tagged(message, memberName));
}

void ULog::LogTaggedVerbose(const QString& message, const QString& memberName) {
  LogVerbose(Tagged(message, memberName));
}

void ULog::LogErrorTagged(const QString& message, const QString& memberName) {
  LogError(Tagged(message, memberName));
}

void ULog::Log(const std::exception_ptr& exception, const QString& source, bool fullStackTrace, bool logCrashReport) {
  LogError(BuildMessage(exception, source, fullStackTrace));
  // Asks the hook afresh instead of using the lasting flag, so crash reports stop if analytics
  // goes off, while lines are still sent. A null exception is logged but not reported.
  if (logCrashReport && exception && FrameworkHooks::Get().isAnalyticsEnabled()) {
    CrashReporter::Get().RecordException(exception);
  }
}

void ULog::LogEvent(const QString& name, const Analytics::Parameters& parameters) {
  ThreadDetect::ThrowIfNotMainThread();
  // Captures copies, because the queue may run this long after the caller's arguments are gone.
  const auto send = [name, parameters] { Analytics::Get().LogEvent(name, parameters); };
  if (IsReadyToLog()) return send();
  WarnLogIsQueued(name);
  QueuedLogMessages::Add(send);
}

void ULog::LogEvent(const QString& name, const QString& parameterName, qint64 value) {
  LogEvent(name, {{parameterName, value}});
}

void ULog::LogEvent(const QString& name, const QString& parameterName, const QString& value) {
  LogEvent(name, {{parameterName, value}});
}

void ULog::LogThreadSafeQueued(const QString& text) {
  if (CanSkipQueue()) return Log(text);
  Console::Log(Coloured(text));
  QueuedLogMessages::Add(text, MessageType::Log);
}

void ULog::LogLongThreadSafeQueued(const QString& text) {
  if (CanSkipQueue()) return LogLong(text);
  Console::Log(text);
  QueuedLogMessages::Add(text, MessageType::Log);
}

void ULog::LogWarningThreadSafeQueued(const QString& text) {
  if (CanSkipQueue()) return LogWarning(text);
  Console::Warning(Coloured(text));
  QueuedLogMessages::Add(text, MessageType::Warning);
}

void ULog::LogErrorThreadSafeQueued(const QString& text) {
  if (CanSkipQueue()) return LogError(text);
  Console::Error(Coloured("ERROR: " + text));
  QueuedLogMessages::Add(text, MessageType::Error);
}

// Whether the text is muted is decided when the queue is emptied, because `IsVerbose` may not be
// called from other threads.
void ULog::LogVerboseThreadSafeQueued(const QString& text) {
  if (CanSkipQueue()) return LogVerbose(text);
  Console::Log("[VERBOSE] " + text);
  QueuedLogMessages::Add(text, MessageType::Verbose);
}

// The whole decision to send or to queue is made on the main thread, with copies of the arguments.
void ULog::LogEventThreadSafeQueued(const QString& name, const Analytics::Parameters& parameters) {
  ThreadHelper::RunOnMainThread([name, parameters] { LogEvent(name, parameters); });
}

// Changes the shared flag without a lock, so callers must already be on the main thread.
bool ULog::IsReadyToLog() {
  if (!analyticsStarted) analyticsStarted = FrameworkHooks::Get().isAnalyticsEnabled();
  return analyticsStarted;
}

void ULog::SendWhole(const QString& text) {
  if (IsReadyToLog()) Analytics::Get().LogEvent("debug_log", {{"generic_string_param", text}});
}

// Sends 250 plain letters as 100, 100 and 50, in order. An empty text sends nothing.
void ULog::SendAll(const QString& text) {
  if (!IsReadyToLog()) return;
  for (QStringView rest = text; !rest.isEmpty();) {
    const qsizetype length = FirstPieceLength(rest);
    SendWhole(rest.first(length).toString());
    rest = rest.sliced(length);
  }
}

// Unlike `LogError`, sends one event, with the same tag as on the console.
void ULog::LogWholeError(const QString& text) {
  ThreadDetect::ThrowIfNotMainThread();
  const QString line = "ERROR: " + text;
  Console::Error(Coloured(line));
  SendWhole(line);
}

// Works on the result so far, so a placeholder inside an earlier argument is filled too: "{0}"
// with "{1}" and "b" gives "b". A placeholder without an argument stays as it is.
QString ULog::Fill(QString format, const QStringList& args) {
  for (qsizetype i = 0; i < args.size(); ++i) format.replace('{' + QString::number(i) + '}', args[i]);
  return format;
}
