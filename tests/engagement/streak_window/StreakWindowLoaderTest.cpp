/*
 * Drives the dashboard's own streak window loader through repeated requests, a failed load and a
 * scene that allows no window. The fixture takes the loader from the running dashboard, and the
 * tests change its public fields to bring about each case. Opening is asynchronous, so results are
 * awaited through the window's state or through lines in the console.
 */
#include "engagement/streak_window/StreakWindowLoader.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/scene/Resources.h"
#include "roads/StreakWindowSteps.h"

using namespace StreakWindowSteps;

namespace {

/// The dashboard's own window loader, for a returning guest.
class WindowLoader : public AccountRoad {
 protected:
  // The base comes first, since the loader is looked up in the scene that it sets up.
  void SetUp() override {
    AccountRoad::SetUp();
    loader = Find::OfType<StreakWindowLoader>();
    ASSERT_TRUE(loader);
  }

  // Inactive windows count too, so one that is hidden but never destroyed does not pass for gone.
  static qsizetype Windows() { return Find::AllOfType<StreakWindow>(Find::Inactive::Include).size(); }

  bool Logged(Console::Level level, const QString& text) const {
    const QStringList lines = app.ConsoleLines(level);
    return std::ranges::any_of(lines, [&](const QString& line) { return line.contains(text); });
  }

  QPointer<StreakWindowLoader> loader;
};

TEST_F(WindowLoader, TwoRequestsInOneFrameMakeOneWindow) {
  // No frame passes between the two calls, so the second arrives while the first is still loading
  // and Spawned cannot be relied on yet.
  loader->OpenStreakWindow();
  loader->OpenStreakWindow();
  ASSERT_TRUE(app.WaitUntil([&] { return IsWindowReady(app); }, 20));
  app.Advance(0.5);
  EXPECT_EQ(Windows(), 1);
  EXPECT_TRUE(loader->Spawned());
  EXPECT_EQ(Find::Named(StreakWindowLoader::kHolderName), nullptr) << "the holder goes once the window stands alone";
}

// A template that is compiled already is handed over within the call.
TEST_F(WindowLoader, TheWindowAndWhatItShowsAreCompiledWhileTheDashboardIsIdle) {
  app.Advance(5);
  EXPECT_TRUE(Resources::LoadTemplateAsync(loader->streakWindow).IsFinished());
  const QStringList parts = StreakTheme::Retrieve()->Templates();
  // Guards the loop below, which would pass without checking anything if the theme listed no
  // templates.
  EXPECT_GT(parts.size(), 10);
  for (const QString& part : parts) EXPECT_TRUE(Resources::LoadTemplateAsync(part).IsFinished()) << part.toStdString();
}

TEST_F(WindowLoader, AWindowThatFailsToLoadLeavesTheLoaderFreeToTryAgain) {
  const QString key = loader->streakWindow;
  loader->streakWindow = "streak/no-such-window";
  // Clears older lines, so the error awaited below can only come from this attempt.
  app.ClearConsole();
  loader->OpenStreakWindow();
  ASSERT_TRUE(
      app.WaitUntil([&] { return Logged(Console::Level::Error, "StreakWindowLoader: failed to open streak window"); }));
  app.Step(2);
  EXPECT_FALSE(loader->Spawned());
  EXPECT_EQ(Windows(), 0);

  // The same loader gets its real template back: the failure must not have left it believing that
  // a window is on its way.
  loader->streakWindow = key;
  loader->OpenStreakWindow();
  EXPECT_TRUE(app.WaitUntil([&] { return IsWindowReady(app); }, 20));
}

TEST_F(WindowLoader, AWindowThatArrivesWhileAnExcludedSceneIsLoadedGoesAtOnce) {
  // The dashboard is the scene in use, so declaring it excluded makes the window arrive where it
  // may not stay.
  loader->excludedScenes = {SceneChecker::kDashboard};
  app.ClearConsole();
  loader->OpenStreakWindow();
  ASSERT_TRUE(app.WaitUntil(
      [&] { return Logged(Console::Level::Warning, "despawn streak window - excluded scene dashboard"); }));
  // The warning comes before the end of the cleanup, so both the loader's state and the scene are
  // awaited.
  ASSERT_TRUE(app.WaitUntil([&] { return !loader->Spawned() && Windows() == 0; }, 5));
  EXPECT_TRUE(IsOnDashboard());
}

}  // namespace
