#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "devtools/menu/DeveloperMenu.h"
#include "devtools/menu/DeveloperMenuKey.h"
#include "game/rewards/PointsAnimation.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

QString Outcome() {
  QQuickItem* line = Find::Named("Developer Menu Outcome Text");
  return line ? line->property("text").toString() : QString();
}

/// Drags the menu's list up until the entry lies wholly inside it, as a player would.
void ScrollTo(Driver& app, const QString& label) {
  for (int drag = 0; drag < 10; ++drag) {
    QQuickItem* list = Find::Named("Developer Menu Entries");
    QQuickItem* entry = app.Shown(label);
    ASSERT_TRUE(list);
    if (entry) {
      const QRectF place = entry->mapRectToItem(list, entry->boundingRect());
      if (place.top() >= 0 && place.bottom() <= list->height()) return;
    }
    app.Drag({270, 650}, {270, 450}, 16);
    app.Step(30);
  }
  FAIL() << label.toStdString() << " never came into view";
}

/// How a process that runs `run` ended, as `waitpid` tells it: for a run that is to end itself.
int WaitStatusOfOtherProcess(const std::function<void()>& run) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    EXPECT_NO_THROW(run());
    DieAsIfKilled();
  }
  int status = 0;
  return waitpid(child, &status, 0) == child ? status : -1;
}

void OpenMenu(Driver& app) {
  app.PressKey(DeveloperMenuKey::kKey);
  app.Step(10);
  ASSERT_TRUE(app.Shown("Developer menu"));
}

TEST(DeveloperMenu, AStagingBuildOpensItWithItsKeyAndItsCheatsReallyRun) {
  Driver app({.build = {.isStaging = true}, .draws = true});
  app.Start();
  OpenMenu(app);
  app.Screenshot("developer-menu");

  app.Tap("Fake level complete");
  EXPECT_EQ(Outcome(), "Fake level complete started");
  ASSERT_TRUE(app.WaitUntil([] { return Outcome() == "The reward sequence has finished"; }, 60));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("PointsAnimation OnLevelComplete")));

  ScrollTo(app, "Raise a test exception");
  app.Tap("Raise a test exception");
  EXPECT_THAT(Outcome(), HasText("Raise a test exception failed: test exception please ignore"));
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("test exception please ignore")));

  ScrollTo(app, "Emulator window");
  app.Tap("Emulator window");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Backend emulator"); }));
  app.Step(30);
  app.Screenshot("developer-menu-emulator");
  app.Tap("Do not emulate");
  EXPECT_EQ(Outcome(), "The emulator setting is made");

  app.Tap("Close Developer Menu");
  app.Step(2);
  EXPECT_FALSE(DeveloperMenu::IsOpen());
  EXPECT_FALSE(app.Shown("Developer menu"));
}

TEST(DeveloperMenu, ADebugBuildHasItButRefusesTheCheats) {
  Driver app({.build = {.isDebug = true}});
  app.Start();
  OpenMenu(app);
  app.Tap("Level complete");
  EXPECT_EQ(Outcome(), "Refused: cheats are for staging builds only");
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("no cheating in prod builds")));
  app.PressKey(DeveloperMenuKey::kKey);
  app.Step(2);
  EXPECT_FALSE(DeveloperMenu::IsOpen());
}

TEST(DeveloperMenu, AProductionBuildHasNone) {
  Driver app;
  app.Start();
  app.PressKey(DeveloperMenuKey::kKey);
  app.Step(10);
  EXPECT_FALSE(DeveloperMenu::IsOpen());
  EXPECT_FALSE(Find::Named("Developer Menu Opener"));
  EXPECT_THAT([] { DeveloperMenu::Open(); }, Fails<InvalidOperationError>("no developer menu in a production build"));
}

TEST(DeveloperMenu, EntriesAreAddedInOneLineAndKeepToTheirScene) {
  DeveloperMenu::Add({"Replays", "Print a line", [] { return QString("printed"); }});
  DeveloperMenu::Add({"Replays", "Only in a game", [] { return QString(); }, DeveloperMenu::Where::GameScene});
  Driver app({.build = {.isStaging = true}, .hasAgreedToTerms = true});
  app.Start();
  OpenMenu(app);
  ScrollTo(app, "Only in a game");
  app.Tap("Only in a game");
  EXPECT_EQ(Outcome(), "Only in a game: done");
  ScrollTo(app, "Print a line");
  app.Tap("Print a line");
  EXPECT_EQ(Outcome(), "printed");

  // No scene of the app holds a spring-bone assigner, so its commands say so.
  ScrollTo(app, "Remove all springs");
  app.Tap("Remove all springs");
  EXPECT_EQ(Outcome(), "Remove all springs failed: No scene holds a spring bone assigner");
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("No scene holds a spring bone assigner")));
}

TEST(DeveloperMenu, ACrashFromItEndsTheProcessAndTheNextStartReportsItOnce) {
  const QTemporaryDir profile;
  const auto unusualExits = [](const Driver& app) {
    return std::ranges::count_if(app.ConsoleLines(Console::Level::Warning),
                                 [](const QString& line) { return line.startsWith("Exit Crash "); });
  };
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    app.Start();
    app.Quit();
  }));

  const int status = WaitStatusOfOtherProcess([&] {
    // The system's own end of a faulting process; the sanitizers' handler would turn it into an exit code.
    std::signal(SIGSEGV, SIG_DFL);
    Driver app({.profile = profile.path(), .build = {.isStaging = true}});
    app.Start();
    OpenMenu(app);
    ScrollTo(app, "Crash the app");
    app.Tap("Crash the app");
    ADD_FAILURE() << "the process lived on";
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);

  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    app.Start();
    ASSERT_TRUE(app.WaitUntil([&] { return unusualExits(app) > 0; }));
    EXPECT_EQ(unusualExits(app), 1);
    app.Quit();
  }));

  Driver app({.profile = profile.path()});
  app.Start();
  app.StepBy(5);
  EXPECT_EQ(unusualExits(app), 0);
}

}  // namespace
