#include <QFile>

#include "data/android/AndroidExitReasonReporter.h"
#include "engine/storage/Preferences.h"
#include "framework/FrameworkHooks.h"
#include "local/device/DeviceFiles.h"
#include "support/Matchers.h"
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

TEST(AndroidExitReasonReporter, ARunThatEndedWithoutQuittingIsReportedOnceAsACrash) {
  const QTemporaryDir profile;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver crashing({.profile = profile.path()});
    std::_Exit(EXIT_SUCCESS);
  }));
  const int crashed = PidInMarker(profile.path());
  ASSERT_GT(crashed, 0);

  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    StartOnDevice(app);
    ReportWithAnalyticsOn(app);
    EXPECT_THAT(Reported(app), ElementsAre(Format("Crash the process ended without quitting {0}", crashed)));
    EXPECT_EQ(Preferences::GetString(kReportedPids), QString::number(crashed));
  }));
  EXPECT_EQ(PidInMarker(profile.path()), 0);

  Driver app({.profile = profile.path()});
  StartOnDevice(app);
  ReportWithAnalyticsOn(app);
  EXPECT_THAT(Reported(app), IsEmpty());
  EXPECT_EQ(Preferences::GetString(kReportedPids), QString::number(crashed));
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
