/*
 * Tests what TestLoops does at launch: without a scenario number, with a known one, with one whose
 * scenario the scene already holds, and with an unknown one. The first three run inside the test
 * on a Driver; the last ends the app, so it runs in a process of its own.
 */
#include <QProcess>

#include "devtools/scenarios/LoginEmailScenario.h"
#include "devtools/test_loops/TestLoops.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"
#include "support/ScenarioProgram.h"

using testing::Contains;
using testing::SizeIs;

namespace {

// An empty component registered as a scenario, so that counting its instances shows whether
// another was made.
struct LoginProbe : Component {};

QList<LoginProbe*> Probes() {
  return Find::AllOn<LoginProbe>(Find::Everything(Find::Inactive::Include));
}

TEST(TestLoops, AnOrdinaryLaunchIsNoLoopAndItsObjectGoes) {
  Driver app;
  app.Boot();
  app.Step();
  EXPECT_FALSE(Find::Named("TestLoops"));
  EXPECT_FALSE(TestLoops::IsTestScenario());
  // Asking for the number outside a scenario throws; there is no default number to mistake for a
  // real one.
  EXPECT_THAT([] { TestLoops::ScenarioNum(); },
              Fails<InvalidOperationError>("TestLabManager is not available outside of test scenarios"));
}

TEST(TestLoops, ALoopGetsTheScenarioOfItsNumber) {
  Driver app;
  const FakeTestLab lab(2, FakeTestLab::Scenario::OfItsOwn);
  app.Boot();
  app.Step();

  EXPECT_TRUE(TestLoops::IsTestScenario());
  EXPECT_EQ(TestLoops::ScenarioNum(), 2);
  const auto scenarios = Find::AllOn<LoginEmailScenario>(Find::Everything(Find::Inactive::Include));
  ASSERT_THAT(scenarios, SizeIs(1));
  // The scenario is added to the TestLoops object itself, which therefore stays, unlike in an
  // ordinary launch.
  EXPECT_EQ(scenarios[0]->Name(), "TestLoops");
  EXPECT_TRUE(Find::Named("TestLoops"));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("creating scenario LoginEmailScenario")));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("in a test scenario")));
}

TEST(TestLoops, AScenarioThatASceneHoldsIsNotMadeAgain) {
  Driver app;
  const FakeTestLab lab(0, FakeTestLab::Scenario::OfItsOwn);
  TestLoops::RegisterScenario<LoginProbe>(0);
  qmlRegisterType<LoginProbe>("Fixtures", 1, 0, "LoginProbe");
  app.DefineScene("boot",
                  "import Fixtures\nItem { Item { objectName: \"Scenario\"; LoginProbe {} } Item { TestLoops {} } }");
  app.Start("boot");
  app.Step();
  ASSERT_THAT(Probes(), SizeIs(1));
  // The name tells whose instance it is: the scene's own, not one added to the nameless item that
  // holds TestLoops.
  EXPECT_EQ(Probes()[0]->Name(), "Scenario");
}

TEST(TestLoops, ANumberThatNoScenarioCarriesEndsTheApp) {
  const QTemporaryDir folder;
  QProcess program;
  StartOnScenario(program, folder, 9);
  ASSERT_TRUE(program.waitForFinished(60'000));
  // CrashExit means that the process ended abnormally, not that it returned an error code.
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  EXPECT_THAT(QString(program.readAllStandardError()), HasText("could not find scenario 9 to create"));
  EXPECT_TRUE(QFile::exists(folder.filePath("results.txt")));
}

}  // namespace
