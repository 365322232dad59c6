/*
 * Opens the developer menu with its key, as a developer would, and taps its entries in staging,
 * debug and production builds. Nearly every result is read from the menu's outcome line and then
 * confirmed elsewhere: in the console, among the uncaught errors, in the game's state or on disk.
 * An entry further down the list has to be scrolled into view before it can be tapped. The crash
 * test needs separate processes on one shared profile, because the crash ends the process it
 * happens in.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "devtools/menu/DeveloperMenu.h"
#include "devtools/menu/DeveloperMenuKey.h"
#include "game/GameDriver.h"
#include "game/rewards/PointsAnimation.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/OtherProcess.h"

using namespace testing;

namespace {

// Empty while the menu has no such line, so it can be polled before the menu is there.
QString Outcome() {
  QQuickItem* line = Find::Named("Developer Menu Outcome Text");
  return line ? line->property("text").toString() : QString();
}

/// The menu's entry of that label, in view or not.
QQuickItem* EntryOf(QQuickItem* item, const QString& label) {
  // Looks at the item itself first and then through its children in depth, so the first match
  // wins. An item without a text property never matches.
  if (item->property("text") == label) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* entry = EntryOf(child, label)) return entry;
  }
  return nullptr;
}

/// Scrolls the menu's list until the entry lies in its middle, where a player's scrolling would leave it; the taps
/// that follow are real. A drag of the test's pointer would flick the list to its end.
void ScrollTo(Driver& app, const QString& label) {
  app.Screenshot();
  QQuickItem* list = Find::Named("Developer Menu Entries");
  // A failed ASSERT leaves only this helper, not the test that called it; the test goes on to its
  // next line.
  ASSERT_TRUE(list);
  QQuickItem* entry = EntryOf(list, label);
  ASSERT_TRUE(entry) << label.toStdString();
  // The centre is measured from the top of the visible list, so the present scroll position is
  // added and half the list's height taken off. For a list 400 high, scrolled to 100, with the
  // entry's centre at 350: 100 + 350 - 200 = 250.
  const double y = entry->mapToItem(list, entry->boundingRect().center()).y();
  // A list shorter than its view would give a negative limit, and clamp needs its upper bound to
  // be no less than its lower. With content 600 high in a view of 400 the limit is 200, so the 250
  // above would become 200.
  const double most = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
  const double contentY = list->property("contentY").toDouble() + y - list->height() / 2;
  list->setProperty("contentY", std::clamp(contentY, 0.0, most));
  app.Advance(0.2);
  ASSERT_TRUE(app.Shown(label)) << label.toStdString();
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
  // The line changes twice: at once when the cheat starts, and again when the reward sequence has
  // ended.
  EXPECT_EQ(Outcome(), "Fake level complete started");
  ASSERT_TRUE(app.WaitUntil([] { return Outcome() == "The reward sequence has finished"; }, 60));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("PointsAnimation OnLevelComplete")));

  ScrollTo(app, "Raise a test exception");
  app.Tap("Raise a test exception");
  EXPECT_THAT(Outcome(), HasText("Raise a test exception failed: test exception please ignore"));
  // The menu reports the error in its line but does not swallow it; it still arrives as uncaught.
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
  // The key that opened the menu also closes it.
  app.PressKey(DeveloperMenuKey::kKey);
  app.Step(2);
  EXPECT_FALSE(DeveloperMenu::IsOpen());
}

TEST(DeveloperMenu, AProductionBuildHasNone) {
  Driver app;
  app.Start();
  app.PressKey(DeveloperMenuKey::kKey);
  app.Step(10);
  // Each way in is tried: the key, the item that would listen for it, and a direct call, which
  // throws.
  EXPECT_FALSE(DeveloperMenu::IsOpen());
  EXPECT_FALSE(Find::Named("Developer Menu Opener"));
  EXPECT_THAT([] { DeveloperMenu::Open(); }, Fails<InvalidOperationError>("no developer menu in a production build"));
}

TEST(DeveloperMenu, EntriesAreAddedInOneLineAndKeepToTheirScene) {
  // Entries can be added before any app exists. A text that the entry returns becomes the outcome
  // line; for an empty one, as in the next entry, the menu writes the label followed by "done".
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

TEST(DeveloperMenu, InTheGameItRunsTheReplaysAndTheBot) {
  GameDriver game({.build = {.isStaging = true}, .draws = true});
  // The fixed seed makes the starting deal the same in each run.
  game.Begin({.seed = 4});
  OpenMenu(game);
  ScrollTo(game, "Run to auto-win");
  game.Screenshot("developer-menu-replays");
  game.Tap("Run to auto-win");
  EXPECT_EQ(Outcome(), "A game plays to its automatic finish");
  game.Tap("Close Developer Menu");
  // The shipped file's deal is dealt afresh and played move by move, until the game offers to finish itself.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Finish for me"); }, 3600));
  // The offer on the screen has to agree with the game's own check. The replay lines in the
  // console show that the moves came from the replay.
  EXPECT_TRUE(Compute::Instance()->CheckAutoWin());
  EXPECT_TRUE(game.IsModelSound());
  EXPECT_THAT(game.ConsoleLines().filter("[replay] Move to col "), Not(IsEmpty()));
  EXPECT_THAT(game.ConsoleLines(Console::Level::Error), IsEmpty());
  game.Tap("I'll play it out");

  OpenMenu(game);
  ScrollTo(game, "Save replay");
  game.Tap("Save replay");
  EXPECT_EQ(Outcome(), "The game's moves are in the data folder's replay.json");
  EXPECT_TRUE(QFile::exists(QDir(Application::DataPath()).filePath("replay.json")));
}

// Four starts share one profile: one that ends normally, one that crashes, one that must report
// the crash, and one that must not report it again.
TEST(DeveloperMenu, ACrashFromItEndsTheProcessAndTheNextStartReportsItOnce) {
  const QTemporaryDir profile;
  // Matches the start of the line up to the signal, so that what follows it may vary.
  const auto unusualExits = [](const Driver& app) {
    return std::ranges::count_if(app.ConsoleLines(Console::Level::Warning), [](const QString& line) {
      return line.startsWith("Exit CrashNative fatal signal 11 (SIGSEGV) ");
    });
  };
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    app.Start();
    app.Quit();
  }));

  // The raw wait status is needed here, since the child is meant to die from a signal and not to
  // return a result.
  const int status = WaitStatusOfOtherProcess([&] {
    // The system's own end of a faulting process; the sanitizers' handler would turn it into an exit code.
    std::signal(SIGSEGV, SIG_DFL);
    Driver app({.profile = profile.path(), .build = {.isStaging = true}});
    app.Start();
    OpenMenu(app);
    ScrollTo(app, "Crash the app");
    app.Tap("Crash the app");
    // Reached only if the tap comes back, which means that there was no crash.
    ADD_FAILURE() << "the process lived on";
  });
  // WTERMSIG has a meaning only when the process was ended by a signal, so this is checked first.
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);

  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    app.Start();
    // The report may come some time after the start, so it is waited for before the exact count is
    // taken.
    ASSERT_TRUE(app.WaitUntil([&] { return unusualExits(app) > 0; }));
    EXPECT_EQ(unusualExits(app), 1);
    app.Quit();
  }));

  Driver app({.profile = profile.path()});
  app.Start();
  // The absence of a report can't be waited for, so the app is given five seconds in which one
  // could still come.
  app.StepBy(5);
  EXPECT_EQ(unusualExits(app), 0);
}

}  // namespace
