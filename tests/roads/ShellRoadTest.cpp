// The app from its first frame to the dashboard and back, as a player meets it: consent, the dashboard, a game, a
// blocked build, a server that comes back, and a reward period that runs out.

#include <QDir>
#include <QTemporaryDir>

#include "backend/startup/BackendManager.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "local/backend/LocalFunctions.h"
#include "local/server/ServerProgram.h"
#include "roads/ReturningPlayer.h"
#include "roads/StreakWindowSteps.h"
#include "shell/consent/TermsAgreement.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

// An upper bound for the waits of a start, which end as soon as their condition holds.
constexpr double kStartUpSeconds = 60;
constexpr auto kBalance = "Balance";

bool IsOnDashboard() {
  return Driver::HasArrived() && Scenes::IsLoaded(SceneChecker::kDashboard);
}

bool IsInGame() {
  return Driver::HasArrived() && SceneChecker::IsInGameScene();
}

// A missing item gives a text that names it, so a failed comparison tells what was absent and a
// missing label is not taken for an empty one.
QString TextOf(const QString& name) {
  const QQuickItem* item = Find::Named(name);
  return item ? item->property("text").toString() : "<" + name + " is not shown>";
}

/// Wins a game at once and waits until its end screen is up, the rating question, if any, answered.
void WinAtOnce(GameDriver& game) {
  // The member of the same name ends the game; the rest of this function clears what may lie over
  // the end screen, so that the caller can tap its buttons at once.
  game.WinAtOnce();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Keep playing"); }));
  // The question does not come after every win, so it is answered where it shows and otherwise
  // skipped.
  if (game.Shown("Having fun?")) game.Tap("Not now");
  StreakWindowSteps::LetTheQuestPopUpEnd(game);
  game.Advance(0.5);
}

TEST(ShellRoad, AFirstRunAsksForConsentAndGoesStraightIntoAGame) {
  GameDriver game({.draws = true, .hasAgreedToTerms = false});
  // Boot, unlike the Start of other tests, leaves the waiting to the test, which has to answer the
  // terms itself.
  game.Boot();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("I Agree"); }, kStartUpSeconds));
  // Has to be asked before the tap below, since the agreement is what lets the backend begin.
  EXPECT_FALSE(BackendManager::IsReady()) << "the backend waits for the agreement";
  game.Screenshot("road-first-run-terms");

  game.Tap("I Agree");
  ASSERT_TRUE(game.WaitUntil(IsInGame, kStartUpSeconds));
  // Asks whether the scene is loaded at all, so a dashboard hidden behind the game would fail too.
  EXPECT_FALSE(Scenes::IsLoaded(SceneChecker::kDashboard)) << "a first run skips the dashboard";
  EXPECT_EQ(Preferences::GetString("termsAgreementVersion"), TermsAgreement::kTERMS_AGREEMENT_VERSION);
  game.Settle();
  game.Screenshot("road-first-run-game");
  EXPECT_TRUE(game.Shown("Hint"));
}

TEST(ShellRoad, ASecondRunOpensTheDashboardAndAGameThereRaisesTheBalanceShownOnReturn) {
  // Declared before the driver, so the temporary profile is removed after the driver that uses it
  // is gone.
  const ReturningPlayer player;
  GameDriver game({.profile = player.profile.path(), .draws = true});
  game.Start();
  ASSERT_TRUE(IsOnDashboard());
  // The label may get its value after the dashboard has arrived, hence a wait and not a plain
  // comparison.
  ASSERT_TRUE(game.WaitUntil([] { return TextOf(kBalance) == "0"; }));
  game.Screenshot("road-dashboard-before");

  game.PlayFromDashboard();
  WinAtOnce(game);
  game.Tap("Back to dashboard");
  ASSERT_TRUE(game.WaitUntil(IsOnDashboard));
  // One win pays 100, so the label goes from 0 to 100 once the dashboard has the new balance.
  EXPECT_TRUE(game.WaitUntil([] { return TextOf(kBalance) == "100"; })) << TextOf(kBalance).toStdString();
  game.Screenshot("road-dashboard-after");

  // Going to a game a second time shows that the way back left nothing behind that blocks the next
  // trip.
  game.PlayFromDashboard();
  EXPECT_TRUE(game.Shown("Hint")) << "the second trip works as the first";
}

TEST(ShellRoad, TermsAgreedInAnOlderVersionAreAskedForAgainBeforeTheDashboard) {
  const ReturningPlayer player;
  Driver app({.profile = player.profile.path(), .hasAgreedToTerms = false});
  // Written after the driver is made and before Boot, so the start finds an agreement to another
  // version than the current one.
  Preferences::SetString("termsAgreementVersion", "1.0.2");
  app.Boot();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("I Agree"); }, kStartUpSeconds));
  // Three more seconds give a dashboard that wrongly loads behind the terms the time to appear, so
  // that the check below means something.
  app.Advance(3);
  EXPECT_FALSE(Scenes::IsLoaded(SceneChecker::kDashboard));

  app.Tap("I Agree");
  EXPECT_TRUE(app.WaitUntil(IsOnDashboard, kStartUpSeconds));
  EXPECT_EQ(Preferences::GetString("termsAgreementVersion"), TermsAgreement::kTERMS_AGREEMENT_VERSION);
}

/// Merges `settings` into the server's own, through the profile's server folder.
void WriteServerSettings(const QString& profile, const char* settings) {
  ASSERT_TRUE(QDir().mkpath(profile + "/server"));
  QFile file(profile + "/server/settings.json");
  // Opening for writing empties the file, so a second call replaces the settings of the first. The
  // file is closed, and thereby written out, when the function returns.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(settings);
}

TEST(ShellRoad, AnOutdatedBuildIsStoppedOnTheDashboardAndSentToTheStore) {
  const ReturningPlayer player;
  // Has to be in the profile before the driver starts, so that the app already meets the raised
  // minimum during its start.
  WriteServerSettings(player.profile.path(), R"({"upgrade": {"lowestAppVersion": "99.0.0"}})");
  Driver app({.profile = player.profile.path(), .draws = true});
  app.Start();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Upgrade Required"); }, kStartUpSeconds));
  app.Screenshot("road-upgrade-required");

  app.Tap("OK");
  const auto opened = app.Journal("url_opened");
  // ASSERT and not EXPECT, because the next line reads the first element.
  ASSERT_THAT(opened, SizeIs(1));
  EXPECT_THAT(QString::fromStdString(opened[0]["url"]), HasText("/store/"));
  EXPECT_EQ(Application::RequestedExitCode(), 0);
}

TEST(ShellRoad, AServerThatIsDownAtTheStartIsReachedOnceItComesBack) {
  const QTemporaryDir serverData;
  // The port is chosen before a server exists, so the app can be given an address that does not
  // answer yet and will later.
  const quint16 port = ServerProgram::FreePort();
  GameDriver game({.server = QUrl(QString("http://127.0.0.1:%1").arg(port))});
  game.Boot();
  // Two warnings, not one, show that the guest is tried again after the first failure.
  ASSERT_TRUE(game.WaitUntil(
      [&] { return game.ConsoleLines(Console::Level::Warning).filter("limited account attempt").size() >= 2; },
      kStartUpSeconds));
  EXPECT_FALSE(Driver::HasArrived());
  EXPECT_FALSE(game.Shown("Connection Error")) << "the guest is tried again, and the player waits";

  // Starts on the very port the app has been trying. The app is not restarted or told, so its own
  // next attempt has to get through.
  const ServerProgram server(serverData.path(), port);
  // The game and not the dashboard is awaited, since this profile has had no run before.
  ASSERT_TRUE(game.WaitUntil(IsInGame, kStartUpSeconds));
  EXPECT_FALSE(game.Shown("Connection Error"));
  WinAtOnce(game);
}

TEST(ShellRoad, AFullRewardPeriodLocksPlayUntilItsResetAndThenPlayGoesOn) {
  const ReturningPlayer player;
  GameDriver game({.profile = player.profile.path(), .draws = true});
  game.Start();
  game.PlayFromDashboard();
  // Five paid games fill the period. After games 1 to 4 "Keep playing" leads to another game;
  // after the fifth it leads to the dashboard.
  for (int played = 1; played <= 5; ++played) {
    WinAtOnce(game);
    game.Tap("Keep playing");
    // The tap after the fifth win is still made, but no hint is awaited, because no sixth game
    // begins.
    if (played == 5) break;
    ASSERT_TRUE(game.WaitUntil([&] { return IsInGame() && game.Shown("Hint"); })) << "the next game after " << played;
    game.Settle();
  }
  ASSERT_TRUE(game.WaitUntil(IsOnDashboard)) << "keep playing leads to the dashboard once the period is full";
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Play Lock"); }));
  // Names are matched as a whole: "Play Lock" is shown and still does not count as "Play".
  EXPECT_FALSE(game.Shown("Play"));
  EXPECT_THAT(TextOf("Play Lock Timer"), HasText("min"));
  game.Screenshot("road-play-lock");

  // Ten minutes and one second, which carries the clock past the reset.
  game.Advance(10 * 60 + 1);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Play"); })) << "back when the period resets";
  EXPECT_FALSE(game.Shown("Play Lock"));
  game.PlayFromDashboard();
  EXPECT_TRUE(game.Shown("Hint"));
}

/// Each failure of every server call at the start: however many fail, the player ends on a screen or before an
/// alert with a way on, never behind the loading screen alone.
struct FailedCalls {
  // Becomes the end of the test's name, where GoogleTest takes letters, digits and underscores,
  // and it must differ from case to case.
  const char* name;
  int failures;
};

// GoogleTest prints the parameter of a failing case with this.
void PrintTo(const FailedCalls& failed, std::ostream* out) {
  *out << failed.name;
}

struct AStartWhoseCallsFail : TestWithParam<FailedCalls> {};

TEST_P(AStartWhoseCallsFail, NeverLeavesThePlayerBehindTheLoadingScreenAlone) {
  const ReturningPlayer player;
  Driver app({.profile = player.profile.path()});
  // Set between the making of the driver and Boot, so that the first call of the start already
  // fails. The cast to a reference throws if the service is not the local one.
  dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link().FailNextCalls(GetParam().failures);
  app.Boot();
  // Used in the failure message alone, to tell a bare loading screen from another reason for the
  // wait to run out.
  const auto isStuck = [&] { return Scenes::IsLoaded(SceneChecker::kLoading) && !Find::Named("Alert Panel"); };
  const auto hasAWayOn = [&] { return IsOnDashboard() || app.Shown("Retry") || app.Shown("Okay"); };
  ASSERT_TRUE(app.WaitUntil(hasAWayOn, kStartUpSeconds));
  // Several alerts may follow one another while calls still fail, so "Retry" is tapped as often as
  // it shows. The limit of ten rounds ends a start that never recovers.
  for (int round = 0; round < 10 && !IsOnDashboard(); ++round) {
    ASSERT_TRUE(app.WaitUntil(hasAWayOn, kStartUpSeconds)) << "stuck: " << isStuck();
    if (app.Shown("Retry")) app.Tap("Retry");
    // Gives the alert time to go and the new attempt time to begin, before the next round looks at
    // the screen.
    app.Advance(1);
  }
  // A way on is not enough in the end: once the failures are used up, the start has to reach the
  // dashboard.
  EXPECT_TRUE(app.WaitUntil(IsOnDashboard, kStartUpSeconds));
}

// The last argument names each case after its `name` instead of its number.
INSTANTIATE_TEST_SUITE_P(, AStartWhoseCallsFail,
                         Values(FailedCalls{"TheFirst", 1}, FailedCalls{"TheFirstThree", 3},
                                FailedCalls{"TheFirstTen", 10}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
