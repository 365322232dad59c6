/*
 * Checks the upgrade check that runs when the dashboard opens: an outdated build is stopped by a
 * dialog, while a broken answer or a failed call is logged and lets the player in. The tests spoil
 * the next answer or call beforehand, open the dashboard, and then read the console, the journal
 * and the screen. OpenDashboard lets the check wait for a backend that is still starting;
 * StartBackend with Revisit has the backend ready first.
 */
#include "backend/remote_config/RemoteConfig.h"
#include "backend/startup/BackendManager.h"
#include "engine/scene/Scenes.h"
#include "local/backend/LocalFunctions.h"
#include "shell/consent/UpgradeCheck.h"
#include "support/Driver.h"
#include "support/InterceptedFunctions.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

/// What the dashboard holds of the check: the component alone.
constexpr auto kDashboard = "dashboard with upgrade check";
constexpr auto kTitle = "Upgrade Required";
/// The backend's start-up, which the check waits for, takes a while of the app's time.
constexpr double kStartUpSeconds = 120;

// The cast to a reference throws if another implementation is installed, so a wrong setup ends the
// test instead of going unnoticed. It needs the Driver to exist.
LocalFunctions& Functions() {
  return dynamic_cast<LocalFunctions&>(FunctionsService::Get());
}

/// The server's next answer says that this build is too old. Its own rule has tests of its own.
void OutdateThisBuild() {
  // Replaces one answer, so it has to be called before the dashboard opens and asks.
  Functions().GarbleNextAnswer(UpgradeCheck::UpgradeCheckFunc, {{"requiresUpgrade", true}});
}

// A call is listed once it has been answered, not when it is sent; the test with the late answer
// depends on this.
std::vector<Json> Answers(const Driver& app) {
  std::vector<Json> answers;
  for (const Json& call : app.Journal("server_call")) {
    if (call.value("function", "") == UpgradeCheck::UpgradeCheckFunc) answers.push_back(call);
  }
  return answers;
}

/// As the boot leaves it: the backend starting, with the remote settings that its start waits for.
void OpenDashboard(Driver& app) {
  app.DefineScene(kDashboard, "Item { UpgradeCheck {} }");
  app.Start(kDashboard);
  RemoteConfig::EnsureCreated();
}

/// The backend ready, and no dashboard yet.
void StartBackend(Driver& app) {
  // The scene is defined but not opened, so no check runs until Revisit loads it.
  app.DefineScene(kDashboard, "Item { UpgradeCheck {} }");
  app.Start(Driver::kEmptyScene);
  RemoteConfig::EnsureCreated();
  ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(true); }, kStartUpSeconds));
}

void Revisit(Driver& app) {
  // Loading the scene anew brings a new UpgradeCheck, and the step gives it its first frame.
  app.Await(Scenes::Load(kDashboard));
  app.Step();
}

TEST(UpgradeCheck, ACurrentBuildIsLetInAndAskedAgainOnTheNextVisit) {
  Driver app;
  OpenDashboard(app);
  ASSERT_TRUE(app.WaitUntil([&] { return !Answers(app).empty(); }, kStartUpSeconds));
  const Json answer = Answers(app)[0];
  EXPECT_EQ(answer["request"]["appVersion"], "1.0.0");
  EXPECT_EQ(answer["answer"], Json::parse(R"({"requiresUpgrade": false})"));
  // Leaves the dialog time to appear, so that its absence means something.
  app.Advance(1);
  EXPECT_FALSE(app.Shown(kTitle));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("App Requires upgrade? False")));

  Revisit(app);
  EXPECT_TRUE(app.WaitUntil([&] { return Answers(app).size() == 2; }));
  EXPECT_FALSE(app.Shown(kTitle));
}

TEST(UpgradeCheck, AnOutdatedBuildIsBlockedOnceAndOkayLeadsToTheStoreAndEndsTheApp) {
  Driver app;
  OutdateThisBuild();
  OpenDashboard(app);
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown(kTitle); }, kStartUpSeconds));
  app.Advance(2);
  EXPECT_TRUE(app.Shown("Your build is out of date. Please upgrade to the latest version before continuing."));
  // Two seconds after the dialog came up there is still one such line: the block is not repeated
  // from frame to frame.
  EXPECT_THAT(app.ConsoleLines().filter("forcing user to upgrade"), SizeIs(1));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Application version running 1.0.0. Requires upgrade!")));
  app.Screenshot("upgrade-required");

  app.Tap("OK");
  ASSERT_THAT(app.Journal("url_opened"), SizeIs(1));
  EXPECT_EQ(QUrl(app.Journal("url_opened")[0]["url"].get<QString>()).path(), "/store/com.tembrix.keltrumsolitaire");
  // The store page is opened, and the last call to Android is the one that finishes the activity.
  EXPECT_EQ(Json(app.Journal("android_call")).back()["method"], "finish");
  EXPECT_EQ(Application::RequestedExitCode(), 0);
}

TEST(UpgradeCheck, AnAnswerThatComesAfterTheDashboardLeftBlocksTheNextOneOnItsFirstFrame) {
  Driver app;
  OutdateThisBuild();
  // Five seconds between question and answer leave room to close the dashboard in between. The
  // wait for the console line below makes sure that the check has begun by then.
  Functions().Link().SetLatency(5);
  OpenDashboard(app);
  ASSERT_TRUE(app.WaitUntil([&] { return !app.ConsoleLines().filter("UpgradeCheck.CheckForUpgrade()").empty(); },
                            kStartUpSeconds));
  app.Await(Scenes::Load(Driver::kEmptyScene));
  EXPECT_THAT(Answers(app), IsEmpty());
  ASSERT_TRUE(app.WaitUntil([&] { return !Answers(app).empty(); }));
  app.Advance(1);
  // The answer has arrived, but with no dashboard there is nothing to block, so it is kept for the
  // next one.
  EXPECT_FALSE(app.Shown(kTitle));

  // The next check has not even asked yet.
  Functions().Link().SetLatency(60);
  // With 60 seconds of latency no new answer can come within the single step of Revisit, so the
  // dialog must stem from the answer received earlier.
  Revisit(app);
  EXPECT_TRUE(app.Shown(kTitle));
}

struct Fault {
  const char* name;
  /// What the functions stand-in gives in place of the server's answer.
  Json garbled;
  // The end of the expected error line, after the text that all faults share.
  const char* message;
};

class UpgradeCheckFaults : public TestWithParam<Fault> {};

TEST_P(UpgradeCheckFaults, LetThePlayerInAndAreReported) {
  const Fault& fault = GetParam();
  Driver app;
  Functions().GarbleNextAnswer(UpgradeCheck::UpgradeCheckFunc, fault.garbled);
  OpenDashboard(app);
  const QString reported = QString("Failed to perform upgrade check. ") + fault.message;
  // Waiting for the report first proves that the check is over, so the missing dialog is not just
  // a late one.
  ASSERT_TRUE(app.WaitUntil([&] { return !app.ConsoleLines(Console::Level::Error).filter(reported).empty(); },
                            kStartUpSeconds));
  app.Advance(1);
  EXPECT_FALSE(app.Shown(kTitle));
}

// Values are not converted: the text "true" and the number 1 are both refused, although they look
// like a yes. A null answer and an empty map are reported alike, as lacking the entry.
INSTANTIATE_TEST_SUITE_P(, UpgradeCheckFaults,
                         Values(Fault{"NoMap", Json(), "the answer lacks requiresUpgrade"},
                                Fault{"NoAnswer", Json::object(), "the answer lacks requiresUpgrade"},
                                Fault{"AText", Json{{"requiresUpgrade", "true"}},
                                      "requiresUpgrade is not a truth value"},
                                Fault{"ANumber", Json{{"requiresUpgrade", 1}}, "requiresUpgrade is not a truth value"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CallFault {
  const char* name;
  // A function rather than a value, because the parameters are built before the test body creates
  // the Driver whose services it changes.
  std::function<void()> breakTheCall;
  const char* message;
};

class UpgradeCheckCallFaults : public TestWithParam<CallFault> {};

TEST_P(UpgradeCheckCallFaults, LetThePlayerInAndAreReported) {
  const CallFault& fault = GetParam();
  Driver app;
  StartBackend(app);
  // The call is broken after the backend is ready and before the dashboard opens, so the fault
  // hits the check and not the start-up's own calls.
  fault.breakTheCall();
  Revisit(app);
  const QString reported = QString("Failed to perform upgrade check. ") + fault.message;
  ASSERT_TRUE(app.WaitUntil([&] { return !app.ConsoleLines(Console::Level::Error).filter(reported).empty(); }));
  app.Advance(1);
  EXPECT_FALSE(app.Shown(kTitle));
  // A failed call gives no verdict, so not even a "False" may be logged.
  EXPECT_THAT(app.ConsoleLines().filter("App Requires upgrade?"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, UpgradeCheckCallFaults,
                         Values(CallFault{"Unreachable", [] { Functions().Link().FailNextCalls(1); },
                                          "The server could not be reached (a failure that was asked for)."},
                                CallFault{"Offline", [] { TheDevice().SetOnline(false); },
                                          "The Internet connection appears to be offline."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpgradeCheck, ACallThatTheServiceCancelsIsReportedAsCancelledAndLetsThePlayerIn) {
  // Declared before the Driver and therefore destroyed after it, so the interception outlasts the
  // app that uses it.
  InterceptedFunctions functions;
  Driver app;
  functions.Intercept();
  // Has to be set before the dashboard opens, so that the check's first call meets it.
  functions.FailNext(UpgradeCheck::UpgradeCheckFunc, std::make_exception_ptr(CancelledError()));
  OpenDashboard(app);
  ASSERT_TRUE(app.WaitUntil(
      [&] { return !app.ConsoleLines(Console::Level::Warning).filter("Upgrade check was cancelled.").empty(); },
      kStartUpSeconds));
  app.Advance(1);
  EXPECT_FALSE(app.Shown(kTitle));
  // A cancelled call is a warning and must not be reported as a failed check as well.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error).filter("upgrade check"), IsEmpty());
}

}  // namespace
