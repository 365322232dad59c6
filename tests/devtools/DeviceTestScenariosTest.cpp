/*
 * Runs the numbered device scenarios in the real app, from the boot until the fake lab has an
 * outcome, and checks the outcome together with the lines written on the way. Scenarios that
 * depend on an earlier one get its state through a shared profile, which another process fills
 * first. The sign-in account comes from environment settings, which have to be in place before the
 * app boots. The last two tests start the program itself and judge it by its exit code and its
 * results file.
 */
#include <QProcess>

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "devtools/scenarios/LoginEmailScenario.h"
#include "devtools/test_loops/TestLoops.h"
#include "framework/scenes/SceneChecker.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"
#include "support/RealTime.h"
#include "support/ScenarioProgram.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using Outcome = TestLab::Outcome;

namespace {

constexpr auto kQaEmail = "qa.lab@keltrum.example";
constexpr auto kQaPassword = "lablab";
/// Longer than any scenario's own time limit.
constexpr double kLongestScenario = 120;

/// Runs a scenario in the real app on `profile` (a new one when empty) until the lab hears how it went.
struct Loop {
  // The members are built in the order of their declaration, so the app exists before the lab, and
  // both exist before Run boots the app.
  explicit Loop(int scenario, Driver::Options options = {})
      : app(options), lab(scenario, FakeTestLab::Scenario::OfItsOwn) {}

  std::optional<Outcome> Run() {
    app.Boot();
    // On a timeout the lab's lines are printed and the returned outcome is empty, so the caller's
    // comparison fails as well.
    EXPECT_TRUE(app.WaitUntil(HasEnded(), kLongestScenario)) << lab.results.join('\n').toStdString();
    return lab.outcome;
  }

  /// For a scenario that waits on a web page: the page loads on real time and the scenario's limits are on the app's
  /// clock, so the clock may run no faster than on a device.
  std::optional<Outcome> RunAtRealPace() {
    app.Boot();
    EXPECT_TRUE(WaitAtRealPace(app, HasEnded(), kLongestScenario)) << lab.results.join('\n').toStdString();
    return lab.outcome;
  }

  // The function refers to this Loop and must not be used after it is gone.
  std::function<bool()> HasEnded() const {
    return [this] { return lab.outcome.has_value(); };
  }

  Driver app;
  FakeTestLab lab;
};

/// The lab's settings for the QA account, in this process and the processes it starts.
struct QaAccountSettings {
  explicit QaAccountSettings(const char* password = kQaPassword) {
    qputenv(LoginEmailScenario::kQaEmailSetting, kQaEmail);
    qputenv(LoginEmailScenario::kQaPasswordSetting, password);
  }
  // Removes the settings again, so that a later test in this process which relies on their absence
  // finds none.
  ~QaAccountSettings() {
    qunsetenv(LoginEmailScenario::kQaEmailSetting);
    qunsetenv(LoginEmailScenario::kQaPasswordSetting);
  }
  // A copy would remove the settings at its own end, while the original still counts on them.
  Q_DISABLE_COPY_MOVE(QaAccountSettings)
};

TEST(DeviceTestScenarios, TheDashboardScenarioOpensTheStreakWindowAndTheNotificationCentreAndPasses) {
  Loop loop(1);
  // This run keeps to the pace of a device because the scenario waits on a web page.
  EXPECT_EQ(loop.RunAtRealPace(), Outcome::Passed);
  EXPECT_THAT(loop.lab.results, IsSupersetOf({HasText("Scenario 1 - "), HasText("SUCCESS -- Reached Dashboard after"),
                                              HasText("SUCCESS - Opened and closed streak window after"),
                                              HasText("SUCCESS - Opened Notification Center after")}));
  EXPECT_THAT(loop.lab.results, Not(Contains(HasText("FAILED"))));
}

TEST(DeviceTestScenarios, TheDashboardScenarioFailsWhenTheServerIsDown) {
  // Nothing listens on the discard port of the loopback address.
  Loop loop(1, {.server = QUrl("http://127.0.0.1:9")});
  // Nothing has to load in real time here, so the clock may run ahead through the scenario's 55
  // seconds, which lie well within the limit of 120.
  EXPECT_EQ(loop.Run(), Outcome::Failed);
  EXPECT_THAT(loop.lab.results,
              IsSupersetOf({HasText("FAILED (delay) -- Failure -- Unable to reach dashboard after 55."),
                            HasText("Scenario State: DelayedFailure"), HasText("Last uid: ")}));
  EXPECT_THAT(loop.lab.results, Not(Contains(HasText("SUCCESS"))));
}

TEST(DeviceTestScenarios, TheLoginScenarioSignsInWithTheQaAccountThatTheServerMadeFromTheLabSettings) {
  // Declared before the loop, so the settings are there when the app boots and outlast it.
  const QaAccountSettings settings;
  Loop loop(2);
  EXPECT_EQ(loop.Run(), Outcome::Passed);
  EXPECT_THAT(loop.lab.results, Contains(HasText("SUCCESS -- Able to log in after")));
  EXPECT_TRUE(Auth::User().IsStandardAccount());
  EXPECT_EQ(Auth::User().Email(), kQaEmail);
}

TEST(DeviceTestScenarios, TheLoginScenarioFailsWithAWrongPassword) {
  const QTemporaryDir profile;
  {
    const QaAccountSettings settings;
    // The first start, in another process, leaves the account with the right password in the
    // profile. The block then ends, so that these settings are gone before the wrong ones are
    // made; two such objects alive together would clear each other's values.
    ASSERT_TRUE(InOtherProcess([&] { Driver({.profile = profile.path()}).Start(); }));
  }
  const QaAccountSettings wrong("wrongpw");
  Loop loop(2, {.profile = profile.path()});
  EXPECT_EQ(loop.Run(), Outcome::Failed);
  // The "exception:" form is the one that a watched error line gives, so the refused sign-in
  // reached the scenario through the console.
  EXPECT_THAT(loop.lab.results,
              Contains(AllOf(HasText("FAILED (delay) -- exception: "), HasText("The password is invalid."))));
  EXPECT_THAT(loop.lab.results, Not(Contains(HasText("SUCCESS -- Able to log in"))));
  EXPECT_FALSE(Auth::User().IsStandardAccount());
}

/// A sign-in that never ends, as a server that keeps the request would make it.
struct StuckLoginScenario : LoginEmailScenario {
  static constexpr int kNumber = 12;
  std::optional<TestScenarioAttribute> InfoAttribute() const override {
    return TestScenarioAttribute{"login.stuck", kNumber};
  }
  // The sign-in would start from here. Doing nothing leaves EmailLoginAttempted at False while the
  // dashboard counts as reached, and the scenario runs into its time limit.
  void OnReachedDashboard() override {}
};

TEST(DeviceTestScenarios, ALoginThatTimesOutKeepsItsLineAndFails) {
  // Has to come before Run, since the scenario is looked up by its number when the app boots.
  TestLoops::RegisterScenario<StuckLoginScenario>(StuckLoginScenario::kNumber);
  Loop loop(StuckLoginScenario::kNumber);
  EXPECT_EQ(loop.Run(), Outcome::Failed);
  EXPECT_THAT(loop.lab.results,
              Contains(AllOf(
                  HasText("FAILURE -- Unable to log in after 50."),
                  HasText("(FirstOpenTermsAcknowledged: True, DashboardReached: True, EmailLoginAttempted: False"))));
  // The timeout writes its own line with the state of each step, and the failure that decides the
  // outcome is a second line.
  EXPECT_THAT(loop.lab.results, Contains(HasText("FAILED (delay) -- unable to log in with the QA account")));
}

TEST(DeviceTestScenarios, TheLoginScenarioFailsWithoutTheQaSettings) {
  // No settings object is made here, so the scenario finds no account and has to fail by saying
  // so.
  Loop loop(2);
  EXPECT_EQ(loop.Run(), Outcome::Failed);
  EXPECT_THAT(loop.lab.results, Contains(HasText("FAILED (delay) -- Auth error: the QA account is not set")));
}

TEST(DeviceTestScenarios, TheLogoutScenarioSignsOutTheAccountThatTheLoginScenarioLeft) {
  const QaAccountSettings settings;
  const QTemporaryDir profile;
  // The child inherits the settings, signs in and leaves the account in the profile. A wrong
  // outcome there is reported through the process's result.
  ASSERT_TRUE(InOtherProcess([&] { EXPECT_EQ(Loop(2, {.profile = profile.path()}).Run(), Outcome::Passed); }));
  Loop loop(3, {.profile = profile.path()});
  EXPECT_EQ(loop.Run(), Outcome::Passed);
  EXPECT_THAT(loop.lab.results, Contains(HasText("SUCCESS -- signed out after")));
  // The lines alone could be right while the account stayed, so the sign-in state itself is
  // checked.
  EXPECT_TRUE(Auth::User().IsLimitedAccount());
  // The dashboard shows the signed-out player.
  EXPECT_TRUE(loop.app.WaitUntil([] { return Driver::HasArrived(); }));
  loop.app.StepBy(2);
}

TEST(DeviceTestScenarios, TheLogoutScenarioFailsForAGuest) {
  // A new profile has nobody signed in, so the scenario can't do its work and must name that as
  // the reason.
  Loop loop(3);
  EXPECT_EQ(loop.Run(), Outcome::Failed);
  EXPECT_THAT(loop.lab.results,
              Contains(HasText("FAILED (delay) -- reached dashboard, but not signed in to standard account. Maybe "
                               "previous scenario failed")));
}

TEST(DeviceTestScenarios, TheLevelRolloverScenarioEntersThisGameWithoutLevels) {
  Loop loop(4);
  EXPECT_EQ(loop.Run(), Outcome::Passed);
  EXPECT_THAT(loop.lab.results, Contains(HasText("Success -- loaded into game without levels in")));
  // Confirms the passed outcome by the scene in which the app really stands.
  EXPECT_TRUE(SceneChecker::IsInGameScene());
}

TEST(DeviceTestScenarios, TheDashboardScenarioPassesOnANewProfileAgainstTheAppsOwnServer) {
  const QTemporaryDir folder;
  QProcess program;
  StartOnScenario(program, folder, 1);
  // The limit is in milliseconds of real time: 120 seconds, as no test clock drives this separate
  // program.
  ASSERT_TRUE(program.waitForFinished(120'000));
  QFile results(folder.filePath("results.txt"));
  ASSERT_TRUE(results.open(QIODevice::ReadOnly));
  const QString said = results.readAll();
  // The file is read before this check so that a failure prints what the scenario wrote.
  EXPECT_EQ(program.exitCode(), 0) << said.toStdString();
  EXPECT_THAT(said, AllOf(HasText("SUCCESS - Opened and closed streak window after"),
                          HasText("SUCCESS - Opened Notification Center after")));
}

TEST(DeviceTestScenarios, TheProgramExitsWithTheOutcomeAndLeavesTheResultsFile) {
  const QTemporaryDir folder;
  QProcess program;
  // Scenario 3 on a new profile finds no signed-in account, which makes it a dependable failure to
  // test the exit code with.
  StartOnScenario(program, folder, 3);
  ASSERT_TRUE(program.waitForFinished(120'000));
  // The exit code counts only after a normal exit; together the two checks tell a failed scenario
  // from a crashed program.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  QFile results(folder.filePath("results.txt"));
  ASSERT_TRUE(results.open(QIODevice::ReadOnly));
  EXPECT_THAT(QString(results.readAll()), HasText("FAILED (delay) -- reached dashboard, but not signed in"));
}

}  // namespace
