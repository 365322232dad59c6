#include <QFile>

#include <csignal>
#include <set>
#include <thread>

#include "data/android/AndroidExitReasonReporter.h"
#include "engine/core/ForcedCrash.h"
#include "engine/storage/Preferences.h"
#include "framework/FrameworkHooks.h"
#include "local/device/DeviceFiles.h"
#include "local/device/ExitRecords.h"
#include "support/Matchers.h"
#include "support/OtherProcess.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

constexpr auto kReportedPids = "__exitReasonReportedPids";

/// Each is "reason description pid".
QStringList Reported(const Driver& app) {
  QStringList reported;
  for (const Json& event : app.Journal("analytics")) {
    if (event["name"] != "unusual_exit") continue;
    const Json& parameters = event["parameters"];
    reported << Format("{0} {1} {2}", parameters["reason"].get<QString>(), parameters["description"].get<QString>(),
                       parameters["pid"].get<int>());
  }
  return reported;
}

void ReportWithAnalyticsOn(Driver& app) {
  FrameworkHooks::Get().isBackendCreated = FrameworkHooks::Get().isAnalyticsEnabled = [] { return true; };
  AndroidExitReasonReporter::CheckAndReportUnusualExits();
  app.Step(2);
}

int PidInMarker(const QString& profile) {
  const Json marker = DeviceFiles::Read(profile + "/device/running.json");
  return marker.is_object() ? marker.value("pid", 0) : 0;
}

/// Ends a run of the app on the profile, in a process of its own, and answers that process's id.
int EndARun(const QString& profile, const std::function<void()>& end, int fatalSignal) {
  const int status = WaitStatusOfOtherProcess([&] {
    // The system's own end of a faulting process; the sanitizers' handler would turn it into an exit code.
    std::signal(SIGSEGV, SIG_DFL);
    const Driver running({.profile = profile});
    end();
    ADD_FAILURE() << "the process lived on";
  });
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == fatalSignal) << "status " << status;
  return PidInMarker(profile);
}

TEST(AndroidExitReasonReporter, ANativeCrashAndAnUncaughtErrorAreReportedOnceAndAKillIsNoCrashOfTheApp) {
  const QTemporaryDir profile;
  const int crashed = EndARun(profile.path(), [] { ForcedCrash::Cause(ForcedCrash::Kind::AccessViolation); }, SIGSEGV);
  const int failed =
      EndARun(profile.path(), [] { std::thread([] { throw Error("nothing caught this"); }).join(); }, SIGABRT);
  // As a phone's system ends an app that it no longer keeps.
  const int killed = EndARun(
      profile.path(),
      [] {
        kill(getpid(), SIGKILL);
        for (;;) pause();
      },
      SIGKILL);
  ASSERT_THAT((std::set{crashed, failed, killed}), SizeIs(3));
  ASSERT_THAT(crashed, Gt(0));

  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    StartOnDevice(app);
    const auto history = TheDevice().ExitHistory();
    ASSERT_THAT(history, SizeIs(Ge(3)));
    EXPECT_EQ(history[0].pid, killed);
    EXPECT_EQ(history[0].reason, ExitRecords::kReasonSignaled);
    ReportWithAnalyticsOn(app);
    EXPECT_THAT(Reported(app), ElementsAre(Format("Crash uncaught error: nothing caught this {0}", failed),
                                           Format("CrashNative fatal signal 11 (SIGSEGV) {0}", crashed)));
    QStringList pids{QString::number(crashed), QString::number(failed)};
    pids.sort();
    EXPECT_EQ(Preferences::GetString(kReportedPids), pids.join(';'));
  }));
  EXPECT_EQ(PidInMarker(profile.path()), 0) << "that run quit";

  Driver app({.profile = profile.path()});
  StartOnDevice(app);
  EXPECT_EQ(TheDevice().ExitHistory().front().reason, ExitRecords::kReasonExitSelf);
  ReportWithAnalyticsOn(app);
  EXPECT_THAT(Reported(app), IsEmpty());
}

TEST(AndroidExitReasonReporter, ReportsEachUnusualExitOnceAndKeepsThePidsSortedAsText) {
  const QTemporaryDir profile;
  const Json history = Json::parse(R"([
      {"reason": 4, "pid": 99}, {"reason": 5, "pid": 100, "description": "native"}, {"reason": 3, "pid": 5},
      {"reason": 10, "pid": 7}, {"reason": 1, "pid": 8}, {"reason": 13, "pid": 9}, {"reason": 6, "pid": 101}])");
  ASSERT_TRUE(QDir().mkpath(profile.filePath("device")));
  DeviceFiles::Write(profile.filePath("device/exit-records.json"), history);

  Driver app({.profile = profile.path()});
  StartOnDevice(app);
  Preferences::SetString(kReportedPids, ";;5;;");
  ReportWithAnalyticsOn(app);
  EXPECT_THAT(Reported(app),
              ElementsAre("Crash no description 99", "CrashNative native 100", "ANR no description 101"));
  EXPECT_EQ(Preferences::GetString(kReportedPids), "100;101;5;99");
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              ElementsAre("Exit Crash  99", "Exit CrashNative native 100", "Exit ANR  101",
                          HasText("new exit reasons reported, updating stored pids")));

  Preferences::DeleteKey(kReportedPids);
  AndroidExitReasonReporter::CheckAndReportUnusualExits();
  EXPECT_FALSE(Preferences::HasKey(kReportedPids));
}

TEST(AndroidExitReasonReporter, WithoutRecordsOnlyTidiesTheStoredPids) {
  Driver app;
  StartOnDevice(app);
  TheDevice().knobs.keepsExitRecords = false;
  Preferences::SetString(kReportedPids, "9;10;");
  ReportWithAnalyticsOn(app);
  EXPECT_THAT(Reported(app), IsEmpty());
  EXPECT_EQ(Preferences::GetString(kReportedPids), "10;9");
}

}  // namespace
