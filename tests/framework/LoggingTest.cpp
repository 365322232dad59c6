/*
 * Follows log calls from the facade, the named loggers, the Android proxy and the thread-safe
 * queue to where they end: console lines, analytics events and crash reports, read back from the
 * driver. Three flags of the fixture stand behind the hooks that the loggers ask, so a test turns
 * a feature on or off between two calls. Queued work is sent when a test steps the app, which lets
 * it check the state before and after a frame. TakeLines empties the console as it reads, while
 * Sent and CrashReports return the whole journal again.
 */
#include <QRegularExpression>

#include <thread>

#include "engine/tasks/TaskSource.h"
#include "framework/logging/AndroidEngineLogProxy.h"
#include "framework/logging/ExceptionExtensions.h"
#include "framework/logging/QueuedLogMessages.h"
#include "framework/logging/ULogPrefixer.h"
#include "local/device/LocalAndroidEngineLog.h"
#include "platform/BackendError.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using Console::Level;
using std::make_exception_ptr;

namespace {

/// The app with its poller and log queue, and switches in place of the features that the loggers ask.
class Logging : public Test {
 protected:
  // The hooks are set before Start so that startup already asks the flags, and they read them
  // through this at each call, so later changes count. Six frames suffice for the poller, which
  // appears in the fifth, to run once. Clearing the console then leaves a test only its own lines.
  explicit Logging(BuildSwitches build = {}) : app({.build = build, .hasAgreedToTerms = false}) {
    auto& hooks = FrameworkHooks::Get();
    hooks.isBackendCreated = [this] { return isBackendCreated; };
    hooks.isAnalyticsEnabled = [this] { return isAnalyticsOn; };
    hooks.isVerboseLoggingEnabled = [this] { return isVerboseOn; };
    app.Start(Driver::kEmptyScene);
    ULog::QueuedLogMessages::EnsureCreated();
    app.Step(6);
    app.ClearConsole();
  }

  /// Each event is "name parameters"; a log text stands alone.
  QStringList Sent() const {
    QStringList sent;
    for (const Json& event : app.Journal("analytics")) {
      const Json& parameters = event["parameters"];
      sent << (event["name"] == "debug_log" ? parameters["generic_string_param"].get<QString>()
                                            : Format("{0} {1}", event["name"].get<QString>(), parameters.dump()));
    }
    return sent;
  }

  QStringList CrashReports() const {
    QStringList messages;
    for (const Json& report : app.Journal("crash_report")) messages << report["message"].get<QString>();
    return messages;
  }

  /// The lines since the last call, without colour and with each line of a trace as "TRACE".
  QStringList TakeLines(std::optional<Level> level = {}) {
    // The level only filters what is returned. The clear takes no level, so lines of other levels
    // are gone as well and a later call cannot find them.
    QStringList lines = app.ConsoleLines(level);
    app.ClearConsole();
    // A dot does not match a line break, so a trace of two lines stays two TRACE lines. The
    // pattern holds this source file's name; after a rename the traces would stay in the texts.
    return lines.replaceInStrings(QRegularExpression("</?color[^>]*>"), "")
        .replaceInStrings(QRegularExpression(R"(at .*\(LoggingTest.cpp:\d+\))"), "TRACE");
  }

  // The flags are declared ahead of app, so they are initialised before the driver and destroyed
  // after it.
  bool isBackendCreated = true;
  bool isAnalyticsOn = false;
  bool isVerboseOn = false;
  Driver app;
};

struct DebugIosLogging : Logging {
  DebugIosLogging() : Logging({.isDebug = true, .isIos = true}) {}
};

// The join ends the work before the call returns, so lambdas may capture the test's locals by
// reference.
void OnWorker(const std::function<void()>& work) {
  std::jthread(work).join();
}

// An error counts as offline only with both this code and this message.
std::exception_ptr Offline() {
  return make_exception_ptr(FunctionsError(FunctionsError::Code::Internal, FunctionsError::kOfflineMessage));
}

std::exception_ptr Aggregate(std::vector<std::exception_ptr> members) {
  return make_exception_ptr(AggregateError(std::move(members)));
}

std::exception_ptr Wrapped(std::exception_ptr inner) {
  return make_exception_ptr(Error("outer", std::move(inner)));
}

TEST_F(Logging, EachKindOfLineHasItsFormOnTheConsoleAndInAnalytics) {
  ULog::LogError("early");
  isAnalyticsOn = true;
  ULog::Log("plain");
  // Once seen on, analytics counts as on for good.
  isAnalyticsOn = false;
  ULog::LogLong("long");
  ULog::LogVerbose("quiet");
  ULog::LogWarning("odd");
  ULog::LogWarning("");
  ULog::LogErrorTagged("bad");
  // Arguments are filled in one after another, so the {1} inside the first argument is itself
  // replaced by True. The form {1:x} is not recognised and stays, the empty optional prints as
  // null in angle brackets, and {3} stays because there is no fourth argument.
  ULog::LogFormat("{0} {1:x} {2} {3}", "<{1}>", true, std::optional<int>());
  ULog::LogErrorFormat("{0}{0}", 4);
  app.Step();

  EXPECT_THAT(app.ConsoleLines(Level::Log),
              ElementsAre("<color=#CDF6FF>plain</color>", "long", "[VERBOSE (muted)] quiet",
                          "<color=#CDF6FF><True> {1:x} <null> {3}</color>"));
  EXPECT_THAT(app.ConsoleLines(Level::Warning),
              ElementsAre("<color=#CDF6FF>[WARNING]: odd</color>", "<color=#CDF6FF></color>"));
  EXPECT_THAT(TakeLines(Level::Error), ElementsAre("ERROR: early", "ERROR: [TestBody] bad", "ERROR: 44"));
  EXPECT_THAT(Sent(), ElementsAre("plain", "long", "[WARNING]: odd", "[ERROR]: [TestBody] bad",
                                  "<True> {1:x} <null> {3}", "ERROR: 44"));
  OnWorker([] { EXPECT_THAT([] { ULog::Log("elsewhere"); }, Fails<InvalidOperationError>("main thread")); });
}

TEST_F(Logging, LongTextsAreSentInPiecesThatCutNoCharacter) {
  isAnalyticsOn = true;
  const auto as = [](int count) { return QString(count, 'a'); };
  ULog::LogLong(as(100));
  ULog::LogLong(as(200) + "b");
  // The card is a surrogate pair in UTF-16, so it makes 101 units with the 99 letters. A cut at
  // 100 would halve the pair; the first piece ends at 99 instead.
  ULog::LogLong(as(99) + "🂡");
  ULog::Log(as(250));
  EXPECT_THAT(Sent(), ElementsAre(as(100), as(100), as(100), "b", as(99), "🂡", as(250)));
}

TEST_F(Logging, VerboseNeedsAnalyticsAndTheRemoteSettingAndThenStaysOn) {
  isVerboseOn = true;
  EXPECT_FALSE(ULog::IsVerbose());
  isAnalyticsOn = true;
  // This call finds both switches on and that answer is kept, so the second text is sent although
  // the setting is off again.
  ULog::LogVerbose("one");
  isVerboseOn = false;
  ULog::LogVerbose("two");
  EXPECT_THAT(Sent(), ElementsAre("one", "two"));
}

TEST_F(Logging, EventsWaitForAnalyticsAndTheBackendAndAFailingOneStopsNoOther) {
  ULog::LogEvent("won", "level", 3);
  ULog::QueuedLogMessages::Add([] { throw Error("broken"); });
  // An entry added during the drain goes behind those already waiting, so nested arrives after
  // paid, although paid was queued later than the outer entry.
  ULog::QueuedLogMessages::Add([] { ULog::QueuedLogMessages::Add([] { ULog::LogEvent("nested"); }); });
  OnWorker([] { ULog::LogEventThreadSafeQueued("paid", {{"amount", 0.5}}); });
  app.Step(2);
  isAnalyticsOn = true;
  // Analytics alone is not enough: without a backend the entries stay in the queue.
  isBackendCreated = false;
  app.Step();
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_THAT(TakeLines(), IsEmpty());

  isBackendCreated = true;
  app.Step();
  ULog::LogEvent("left", "to", "menu");
  EXPECT_THAT(Sent(), ElementsAre(R"(won {"level":3})", "[ERROR]: QueuedLogMessages: failed to invoke action: broken",
                                  R"(paid {"amount":0.5})", "nested {}", R"(left {"to":"menu"})"));
}

TEST_F(Logging, TheQueueKeepsTheLatestFiveHundredTexts) {
  // Each text is printed as it is queued, hence 600 lines, but only the last 500 wait for
  // analytics. Texts 0 to 99 are pushed out, and sending the rest prints nothing a second time.
  for (int i = 0; i < 600; ++i) ULog::LogThreadSafeQueued(QString::number(i));
  EXPECT_EQ(TakeLines().size(), 600);
  isAnalyticsOn = true;
  app.Step(2);
  ASSERT_EQ(Sent().size(), 500);
  EXPECT_EQ(Sent().first(), "100");
  EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(Logging, QueuedLinesOfAWorkerReachTheConsoleAtOnceAndPlainOnesInTheNextFrame) {
  isAnalyticsOn = true;
  OnWorker([] {
    const auto log = ULogPrefixer::Get<Driver>();
    log.LogError("plain");
    log.LogLong("long");
    log.LogWarningQueued("odd");
    log.LogErrorQueued("bad");
    log.LogVerboseQueued("quiet");
  });
  EXPECT_THAT(TakeLines(), ElementsAre("Driver: odd", "ERROR: Driver: bad", "[VERBOSE] Driver: quiet"));
  app.Step();
  EXPECT_THAT(TakeLines(), ElementsAre("ERROR: Driver: plain", "Driver: long"));

  // On the main thread with analytics ready, the queued form sends without a step and adds the
  // level tag that the worker's queued texts lack. The empty name still leaves its colon.
  ULogPrefixer::Get("").LogWarningQueued("direct");
  EXPECT_THAT(Sent(), ElementsAre("Driver: odd", "Driver: bad", "[ERROR]: Driver: plain", "Driver: long",
                                  "[WARNING]: : direct"));
}

TEST_F(DebugIosLogging, TheQueueGivesUpWhenTrackingCanNeverBeAllowed) {
  ULog::LogEvent("early");
  app.Step();
  EXPECT_THAT(TakeLines(), ElementsAre("event 'early' was queued for logging; backend started False; "
                                       "terms agreed False; tracking allowed False"));

  // When consent is neither given nor possible to ask for, the queue drops early with the first
  // warning and refuses late with the second. Enabling it again below therefore brings neither
  // back.
  FrameworkHooks::Get().canAskTrackingPermission = FrameworkHooks::Get().hasAttConsent = [] { return false; };
  app.Step(2);
  ULog::LogThreadSafeQueued("late");
  EXPECT_THAT(TakeLines(Level::Warning), ElementsAre(HasText("clearing all messages"), HasText("we'll never send it")));
  isAnalyticsOn = true;
  ULog::QueuedLogMessages::Instance()->SetEnabled(true);
  app.Step();
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Logging, TheFacadeWordsEachKindOfErrorAndReportsOnlyWhileAnalyticsIsOn) {
  const auto timeout = make_exception_ptr(TimeoutError("slow"));
  const auto denied = make_exception_ptr(FunctionsError(FunctionsError::Code::PermissionDenied, "no"));
  // A wrapper is skipped when it holds a FunctionsError, as with denied, but a wrapped timeout
  // keeps the wrapper's text. The aggregate becomes a single console entry with line breaks in it.
  // Analytics is off, so the loop adds no crash report, which the last check relies on.
  const std::pair<std::exception_ptr, QString> cases[] = {
      {nullptr, "S: <null exception>"},
      {Wrapped(timeout), "S: exception type Error: outer; TRACE"},
      {Offline(), "S: user is offline; TRACE"},
      {Wrapped(denied), "S: functions exception code PermissionDenied; no; TRACE"},
      {make_exception_ptr(BackendError(17, "gone")), "S: backend exception code 17; gone; TRACE"},
      {Aggregate({timeout, denied}),
       "--- agg exception (S) ---\nS/inner: exception type TimeoutError: slow; TRACE\n"
       "S/inner: functions exception code PermissionDenied; no; TRACE\n--- end aggregate exception ---\n"},
  };
  for (const auto& [error, text] : cases) {
    ULog::Log(error, "S");
    EXPECT_THAT(TakeLines(), ElementsAre("ERROR: " + text));
  }

  isAnalyticsOn = true;
  ULog::Log(Wrapped(timeout), "S", /*fullStackTrace=*/true, /*logCrashReport=*/false);
  EXPECT_THAT(TakeLines(), ElementsAre(HasText("TRACE\nTRACE")));
  ULogPrefixer::Get("Name").LogQueued(timeout, "S");
  EXPECT_THAT(CrashReports(), ElementsAre("slow"));
}

TEST_F(Logging, ANamedLoggerWritesALineForEachErrorAndReportsWithoutWaiting) {
  const auto log = DebugLogPrefixer::Get("Name");
  const auto timeout = make_exception_ptr(TimeoutError("slow"));
  log.Log(std::exception_ptr(), "S");
  // The null error above writes nothing, and here each member gets its own line. Reports go out
  // although analytics is off, except for the offline member, and the wrapper is reported by its
  // inner message, gone.
  log.Log(Aggregate({timeout, Offline(), Wrapped(make_exception_ptr(BackendError(17, "gone")))}), "S");
  ULogPrefixer::Get("Name").Log(Aggregate({timeout}), "U", false, /*logCrashReport=*/false);
  EXPECT_THAT(TakeLines(Level::Error),
              ElementsAre("S/inner: exception type TimeoutError: slow; TRACE", "S/inner: user is offline",
                          "S/inner: backend exception code 17; gone; TRACE",
                          "ERROR: U/inner: exception type TimeoutError: slow; TRACE"));
  EXPECT_THAT(CrashReports(), ElementsAre("slow", "gone"));

  const TaskSource<int> loaded;
  const TaskSource<> failed;
  loaded.SetResult(1);
  failed.SetError(Offline());
  log.Log(loaded.GetTask(), "S", "first load failed");
  log.Log(failed.GetTask(), "S", "second load failed");
  EXPECT_THAT(TakeLines(), ElementsAre("Name: second load failed", "S: user is offline"));
}

TEST_F(Logging, ANamedLoggerDropsVerboseLinesAndOnlyItsQueuedEventsWait) {
  const auto log = ULogPrefixer::Get("U");
  log.LogVerbose("dropped");
  // The U logger follows the verbose setting even with analytics off, unlike ULog::IsVerbose. The
  // D logger writes such lines in a debug build, which this is not.
  isVerboseOn = true;
  log.LogVerbose("kept");
  DebugLogPrefixer::Get("D").LogVerbose("dropped");
  EXPECT_THAT(TakeLines(), ElementsAre("U: kept"));

  log.LogEventQueued("later");
  log.LogEvent("now");
  EXPECT_THAT(Sent(), ElementsAre("now {}"));
}

TEST_F(DebugIosLogging, ADebugBuildWritesVerboseAndDebugLinesAndWholeTraces) {
  ULogPrefixer::Get("U").LogVerbose("one");
  DebugLogPrefixer::Get("D").LogVerbose("two");
  AndroidEngineLogProxy().Debug("three");
  ULog::Log(Wrapped(Offline()), "S");
  EXPECT_THAT(TakeLines(), ElementsAre("U: one", "D: two", "three", "ERROR: S: user is offline; TRACE\nTRACE"));
}

TEST_F(Logging, AndroidLinesArriveOnceTheProxyCouldBeSet) {
  using Proxy = AndroidEngineLog::Proxy;
  auto& android = static_cast<LocalAndroidEngineLog&>(AndroidEngineLog::Get());
  android.SetFailing(true);
  AndroidEngineLogProxy::Initialize();
  android.Write(&Proxy::Log, "lost");
  EXPECT_THAT(TakeLines(), ElementsAre(HasText("Failed to initialize AndroidEngineLogProxy: The simulated")));

  android.SetFailing(false);
  AndroidEngineLogProxy::Initialize();
  OnWorker([&] {
    for (const auto level : {&Proxy::Log, &Proxy::Warn, &Proxy::Error, &Proxy::Verbose, &Proxy::Debug}) {
      android.Write(level, "hi");
    }
  });
  // The flags are set after the worker wrote but before the frame that sends the lines to
  // analytics. Five levels were written and four arrive, since Debug is silent outside a debug
  // build.
  isAnalyticsOn = isVerboseOn = true;
  app.Step();
  EXPECT_THAT(TakeLines(), ElementsAre("Android: hi", "Android: hi", "ERROR: Android: hi", "[VERBOSE] Android: hi"));
  EXPECT_THAT(Sent(), AllOf(SizeIs(4), Each("Android: hi")));
}

TEST(ExceptionExtensions, LooksOneLevelDownAndIntoAnInnerAggregate) {
  const auto other = make_exception_ptr(std::runtime_error("other"));
  // The search covers the error itself, its direct inner error and the members of an inner
  // aggregate. In an outer aggregate the first member is found but the second is not, so the same
  // two members give different answers with and without a wrapper.
  const std::pair<std::exception_ptr, bool> cases[] = {
      {nullptr, false},
      {other, false},
      {Offline(), true},
      {Wrapped(Offline()), true},
      {Wrapped(Wrapped(Offline())), false},
      {Wrapped(Aggregate({other, Offline()})), true},
      {Aggregate({Offline(), other}), true},
      {Aggregate({other, Offline()}), false},
  };
  for (int row = 0; const auto& [error, isFound] : cases) {
    EXPECT_EQ(ExceptionExtensions::TryGetException<FunctionsError>(error) != nullptr, isFound) << "row " << row;
    ++row;
  }
  EXPECT_FALSE(ExceptionExtensions::IsOffline({FunctionsError::Code::Internal, "INTERNAL"}));
  EXPECT_FALSE(ExceptionExtensions::IsOffline({FunctionsError::Code::Unavailable, FunctionsError::kOfflineMessage}));
}

}  // namespace
