/*
 * Drives the scenario base class through its ways of ending, using a probe that does nothing by
 * itself, and reads the verdict from a fake test lab. The fixture hands each test a probe that is
 * already running, so a test only calls a method, raises an event or writes to the console. A
 * failure at first only marks the scenario; the lab hears the outcome after some stepped time or
 * on a later Succeed. That is why the clock is moved between a failure and the check of its
 * outcome.
 */
#include "devtools/scenarios/BaseScenario.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/scene/SceneObject.h"
#include "shell/network/CheckNetworkHandler.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using Outcome = TestLab::Outcome;

namespace {

// The registration, the probe's attribute and the lab must all carry this number. A scenario whose
// number differs from the lab's removes itself, as the last test shows.
constexpr int kProbeNumber = 7;

/// A scenario that only does what a test tells it to.
struct ProbeScenario : BaseScenario {
  std::optional<TestScenarioAttribute> InfoAttribute() const override {
    return TestScenarioAttribute{"probe", kProbeNumber};
  }
  void Begin() override { hasBegun = true; }
  using BaseScenario::Passed;
  using BaseScenario::Succeed;
  bool hasBegun = false;
};

// Its number is 8 while the lab asks for 7, so its Begin must not be reached and counts as a
// failure if it is.
struct StrangerScenario : BaseScenario {
  std::optional<TestScenarioAttribute> InfoAttribute() const override { return TestScenarioAttribute{"stranger", 8}; }
  void Begin() override { ADD_FAILURE() << "a scenario of another number began"; }
};

class BaseScenarioTest : public testing::Test {
 protected:
  // The probe is registered before the boot so that the app can find a class for the lab's number.
  // A failed check here keeps the test body from running, so the tests may use the probe without
  // checking it.
  void SetUp() override {
    TestLoops::RegisterScenario<ProbeScenario>(kProbeNumber);
    app.Boot();
    app.Step(2);
    probe = Find::OfType<ProbeScenario>(Find::Inactive::Include);
    ASSERT_TRUE(probe);
    ASSERT_TRUE(probe->hasBegun);
    ASSERT_EQ(probe->State(), BaseScenario::ScenarioState::Running);
  }

  Driver app;
  FakeTestLab lab{kProbeNumber, FakeTestLab::Scenario::OfItsOwn};
  // Becomes null when the scenario is destroyed, which is how a test sees that it has gone.
  QPointer<ProbeScenario> probe;
};

TEST_F(BaseScenarioTest, ItOpensTheResultsLogWithItsNumberAndBuild) {
  // ElementsAre with one matcher also requires that this is the only line so far.
  EXPECT_THAT(lab.results, ElementsAre(HasText("Scenario 7 - ")));
  EXPECT_THAT(lab.results[0], HasText("SDK: "));
  EXPECT_THAT(lab.results[0], HasText("[PROD]"));
  EXPECT_FALSE(lab.outcome);
}

TEST_F(BaseScenarioTest, AFinishedScenarioPassesAndIgnoresALaterFailure) {
  probe->Succeed("SUCCESS - all done");
  probe->Fail("too late");
  app.StepBy(1);
  EXPECT_EQ(lab.outcome, Outcome::Passed);
  EXPECT_THAT(lab.results, Contains(HasText("SUCCESS - all done")));
  EXPECT_THAT(lab.results, Not(Contains(HasText("too late"))));
}

TEST_F(BaseScenarioTest, ASuccessAfterADelayedFailureIsNotWrittenAndTheScenarioFails) {
  probe->Fail("the panel was missing");
  EXPECT_EQ(probe->State(), BaseScenario::ScenarioState::DelayedFailure);
  // Neither a passed step nor the final success may reach the log once a failure is pending.
  // Succeed still ends the scenario, but as Failed, and no clock step is needed for that.
  probe->Passed("SUCCESS - a step, but not really");
  probe->Succeed("SUCCESS - but not really");
  EXPECT_EQ(lab.outcome, Outcome::Failed);
  EXPECT_THAT(lab.results, Contains(HasText("FAILED (delay) -- the panel was missing")));
  EXPECT_THAT(lab.results, Not(Contains(HasText("SUCCESS"))));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              Contains(HasText("ProbeScenario: Scenario finished with state DelayedFailure")));
}

TEST_F(BaseScenarioTest, ADelayedFailureShowsItsShortenedReasonThenFailsWithDiagnostics) {
  // 200 characters are more than the alert shows: the screen gets the first 128, while the results
  // line keeps all 200.
  const QString reason = QString("x").repeated(200);
  probe->Fail(reason);
  app.Step();
  EXPECT_TRUE(app.Shown("Scenario 7 failed"));
  EXPECT_TRUE(app.Shown("reason: " + reason.left(128)));
  // After one step the alert is up but the outcome is still open; the next 0.2 seconds bring it.
  EXPECT_FALSE(lab.outcome);
  app.StepBy(0.2);
  EXPECT_EQ(lab.outcome, Outcome::Failed);
  EXPECT_THAT(lab.results, Contains(QString("FAILED (delay) -- " + reason)));
  EXPECT_THAT(lab.results, IsSupersetOf({HasText("CheckNetworkHandler: not created, so network state unknown"),
                                         HasText("Last uid: ")}));
  EXPECT_FALSE(probe);
}

TEST_F(BaseScenarioTest, AnErrorLineFailsTheScenarioOnceWhileTheLogIsWatched) {
  Console::Error("before watching");
  probe->SetErrorMessagesFailScenario(true);
  // While the log is watched, neither this error line nor a warning fails the scenario, so the
  // results still hold just the opening line.
  Console::Error("AssetBundle.Unload could not complete");
  Console::Warning("only a warning");
  EXPECT_THAT(lab.results, SizeIs(1));

  Console::Error("the deck is empty");
  // The first error has already failed the scenario, so this one must leave no line.
  Console::Error("a second complaint");
  app.StepBy(0.2);
  EXPECT_EQ(lab.outcome, Outcome::Failed);
  EXPECT_THAT(lab.results, IsSupersetOf({HasText("Failure -- received an exception after"),
                                         HasText("FAILED (delay) -- exception: the deck is empty")}));
  EXPECT_THAT(lab.results, Not(Contains(HasText("a second complaint"))));
  EXPECT_THAT(lab.results, Not(Contains(HasText("before watching"))));
}

TEST_F(BaseScenarioTest, ALostConnectionFailsTheScenarioWithoutAnAlert) {
  // The event is raised by hand and no handler was created, hence the diagnostics line expected
  // below.
  CheckNetworkHandler::OnConnectionLost.Raise();
  app.StepBy(0.3);
  EXPECT_EQ(lab.outcome, Outcome::Failed);
  EXPECT_FALSE(app.Shown("Scenario 7 failed"));
  EXPECT_THAT(lab.results, Contains(HasText("CheckNetworkHandler: not created, so network state unknown")));
}

TEST_F(BaseScenarioTest, AScenarioOfAnotherNumberRemovesItselfAndWritesNothing) {
  const QPointer stranger = SceneObject::AddComponent<StrangerScenario>(SceneObject::Create("Stranger"));
  app.Step(2);
  EXPECT_FALSE(stranger);
  EXPECT_THAT(lab.results, SizeIs(1));
}

}  // namespace
