/*
 * Checks that the QA panel shows its tools according to the build switches, and that a tool which
 * cannot work says why. One parameterized test runs per build and looks at each button; a separate
 * staging test taps the ad tools before their SDKs are ready.
 */
#include "accounts/settings/DebuggerHandler.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using testing::Contains;

namespace {

constexpr auto kPanel = R"(Item {
  width: 440; height: 600
  QaPanel { width: 440 }
})";

struct Build {
  const char* name;
  BuildSwitches switches;
  bool showsTools;
};

// GoogleTest finds this by argument-dependent lookup and prints the build's name in its messages
// in place of the raw bytes.
void PrintTo(const Build& build, std::ostream* out) {
  *out << build.name;
}

class TheQaPanel : public testing::TestWithParam<Build> {};

TEST_P(TheQaPanel, ShowsItsToolsOnlyInDebugAndStagingBuildsAndNeverTheLevelsOfAGameWithout) {
  Driver app({.build = GetParam().switches});
  app.Instantiate(kPanel);
  app.Step();
  EXPECT_EQ(app.Shown("QA Panel") != nullptr, GetParam().showsTools);
  EXPECT_EQ(app.Shown("Mediation Debugger Button") != nullptr, GetParam().showsTools);
  EXPECT_EQ(app.Shown("Ad Quality Button") != nullptr, GetParam().showsTools);
  EXPECT_EQ(app.Shown("Sign Out Of Everything Button") != nullptr, GetParam().showsTools);
  EXPECT_FALSE(app.Shown("-1")) << "solitaire has no levels";

  // Inactive objects are included, since the handler has to be found in the Production case too,
  // where its tools are hidden.
  Find::OfType<DebuggerHandler>(Find::Inactive::Include)->ChangeLevel(1);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("Level changer is not available in this build configuration.")));
}

// The empty prefix and the name function give test names that end in /Production, /Staging or
// /Debug. GoogleTest requires these endings to be unique.
INSTANTIATE_TEST_SUITE_P(, TheQaPanel,
                         testing::Values(Build{"Production", {}, false}, Build{"Staging", {.isStaging = true}, true},
                                         Build{"Debug", {.isDebug = true}, true}),
                         [](const auto& info) { return info.param.name; });

TEST(QaPanelInStaging, RefusesTheAdToolsWithAReasonWhileTheAdSdksAreNotReady) {
  Driver app({.build = {.isStaging = true}});
  app.Instantiate(kPanel);
  app.Step();
  app.Tap("Mediation Debugger Button");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Ad Mediator hasn't initialized"); }));
  app.Tap("Okay");
  // The first alert must be gone before the next tap, so that the second message is a new alert.
  ASSERT_TRUE(app.WaitUntil([&] { return !app.Shown("Alert Panel"); }));
  app.Tap("Ad Quality Button");
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("The ad quality SDK has not initialized yet."); }));
}

}  // namespace
