/*
 * Boots the app under a fake test lab that asks for the solitaire scenario, waits for the scenario
 * to report its outcome, and checks that outcome with the lines left in the results and on the
 * console.
 */
#include "devtools/scenarios/PlaySolitaireScenario.h"
#include "devtools/test_loops/TestLoops.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::Not;
using Outcome = TestLab::Outcome;

namespace {

/// The scenario with a number, as no launch of the app gives it one.
struct NumberedPlaySolitaireScenario : PlaySolitaireScenario {
  // Registration, the attribute and the fake lab share this constant, so the number asked for is
  // the one the scenario carries.
  static constexpr int kNumber = 14;
  std::optional<TestScenarioAttribute> InfoAttribute() const override {
    return TestScenarioAttribute{"play.solitaire", kNumber};
  }
};

TEST(PlaySolitaireScenario, PlaysAGuestsGameWithTheBotToItsEndAndPasses) {
  TestLoops::RegisterScenario<NumberedPlaySolitaireScenario>(NumberedPlaySolitaireScenario::kNumber);
  Driver app;
  FakeTestLab lab(NumberedPlaySolitaireScenario::kNumber, FakeTestLab::Scenario::OfItsOwn);
  app.Boot();
  // Waits ten seconds beyond the scenario's own play time; if no outcome comes, the results
  // gathered so far are printed.
  ASSERT_TRUE(
      app.WaitUntil([&] { return lab.outcome.has_value(); }, NumberedPlaySolitaireScenario::kSCENARIO_PLAY_TIME + 10))
      << lab.results.join('\n').toStdString();
  EXPECT_EQ(lab.outcome, Outcome::Passed) << lab.results.join('\n').toStdString();
  EXPECT_THAT(lab.results, Contains(HasText("SUCCESS - Finished 1 replays in")));
  EXPECT_THAT(lab.results, Not(Contains(HasText("FAILED"))));
  EXPECT_THAT(app.ConsoleLines(), Contains("Beginning replay #1"));
  EXPECT_THAT(app.ConsoleLines(), Contains("Game finished"));
}

}  // namespace
