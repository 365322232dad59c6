/*
 * Drives the app through its loading screen and checks which scene a trip ends in, how often the
 * clouds depart and which scene messages pass on the way. The LoadingScreen fixture starts
 * listening before the app starts, so a test can compare the whole sequence from the boot on. A
 * returning player is produced by running the app once in another process on a temporary profile,
 * which the fixture's own Driver then opens. With ads switched on, the same setup covers an ad
 * that the player leaves and a mediation that stays silent.
 */
#include "ads/mediator/AdMediator.h"
#include "engine/scene/Scenes.h"
#include "engine/views/UIMessages.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "local/ads/LocalAdMediation.h"
#include "shell/boot/LoadingHandler.h"
#include "shell/play/PlayHandler.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

// The name alone would not do: a scene is already active while the loading screen still lies over
// it, as the recorded "OnHideLoad in dashboard" shows.
bool IsIn(const QString& scene) {
  return Driver::HasArrived() && Scenes::Active()->Name() == scene;
}

/// An earlier run of the app on this profile, which was the first run.
void RunOnce(const QString& profile) {
  // A process of its own keeps the earlier run's in-memory state out of the test, so what it
  // leaves in the profile is all that carries over.
  ASSERT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = profile});
    earlier.Start();
  }));
}

/// Follows the loading screen's moves: the scene messages that pass, each with the scene that was active then, and
/// the first-load flag of each departure of the clouds.
class LoadingScreen : public testing::Test {
 protected:
  LoadingScreen() : LoadingScreen(QString()) {}
  explicit LoadingScreen(const QString& profile, bool ads = false)
      : app({.profile = profile, .draws = true, .ads = ads}) {
    // Subscribing here, before a test can call Start or Boot, is what catches the departure that
    // belongs to the first load.
    LoadingHandler::OnLoadingScreenTransitionOut.Subscribe(Owner::App(), [this](bool firstLoad) { outs << firstLoad; });
    UIMessages::Received.Subscribe(Owner::App(), [this](const QString& message) {
      // The active scene is read while the message passes, not when the test compares the list.
      // "OnGameUnloaded in loading" therefore proves that the loading scene had taken over by
      // then.
      if (message.startsWith("On")) messages << message + " in " + Scenes::Active()->Name();
    });
  }

  /// The loading screen is up over the scene beneath, with its clouds in.
  void ExpectCovered(const QString& name) {
    // Being loaded is not being active: half a second in, the loading scene must be there while
    // the scene beneath still holds the active place.
    ASSERT_TRUE(app.WaitUntil([] { return Scenes::IsLoaded("loading"); }));
    app.Advance(0.5);
    EXPECT_NE(Scenes::Active()->Name(), "loading");
    // Fully in; the scene beneath may go from now on.
    app.Advance(0.1);
    app.Screenshot(name);
  }

  Driver app;
  QList<bool> outs;
  QStringList messages;
};

TEST_F(LoadingScreen, OnAFirstRunLeadsStraightIntoTheGameAndRevealsTheTitleOnce) {
  // Set before Start, because the scene events read from the journal below are sent on the way
  // into the game.
  FrameworkHooks::Get().isAnalyticsEnabled = [] { return true; };
  app.Start();
  EXPECT_TRUE(IsIn("game"));
  EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Playing);
  EXPECT_THAT(app.ConsoleLines(),
              Contains(HasText("LoadingHandler: First run detected, taking user directly to game")));
  EXPECT_THAT(outs, ElementsAre(true));
  EXPECT_THAT(messages, IsEmpty()) << "nothing lay beneath the first loading screen, and the game lifted it";
  EXPECT_FALSE(LoadingHandler::IsFirstLoad());
  EXPECT_EQ(LoadingHandler::DestinationScene(), "");

  std::vector<Json> sceneStarts;
  for (const Json& event : app.Journal("analytics")) {
    if (event["name"] == "game_scene_start") sceneStarts.push_back(event["parameters"]);
  }
  // The parameters are compared whole, so an additional parameter, a third event or a missing one
  // fails here.
  EXPECT_THAT(sceneStarts, ElementsAre(Json{{"num_wins", 0}}, Json{{"num_wins", 0}}))
      << "the loading scene's gate and the game's";
}

// Boot and a hand-written wait stand in place of Start, since the app cannot arrive before the tap
// on the button. The five idle seconds show that the loading screen does not leave by itself.
TEST(LoadingScreenOnAFirstRun, ShowsTheTitleUntilTheTermsAreAgreed) {
  Driver app({.draws = true, .hasAgreedToTerms = false});
  app.Boot();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("I Agree"); }));
  app.Advance(5);
  EXPECT_TRUE(Scenes::IsLoaded("loading"));
  EXPECT_FALSE(Scenes::IsLoaded("game"));

  app.Tap("I Agree");
  app.Step(2);
  app.Screenshot("loading-title");
  EXPECT_TRUE(app.WaitUntil([] { return IsIn("game"); }));
}

TEST_F(LoadingScreen, LaterTripsGoWhereTheActiveSceneSaysAndBeginUnderTheClouds) {
  app.Start();
  app.Tap("Back");
  app.Tap("Leave Game");
  ExpectCovered("loading-over-game");
  ASSERT_TRUE(app.WaitUntil([] { return IsIn("dashboard"); }));

  app.Tap("Play");
  ExpectCovered("loading-over-dashboard");
  ASSERT_TRUE(app.WaitUntil([] { return IsIn("game"); }));
  // Two trips are listed, game to dashboard and dashboard to game. OnHideLoad appears just for the
  // one that ends on the dashboard; on the way into the game no such message passes.
  EXPECT_THAT(messages, ElementsAre("OnUnloadGame in game", "OnGameUnloaded in loading", "OnHideLoad in dashboard",
                                    "OnUnloadDashboard in dashboard", "OnDashboardUnloaded in loading"));
  // The start gives true and the two later trips give false, three loads in all, which is also the
  // number of GC lines expected next.
  EXPECT_THAT(outs, ElementsAre(true, false, false));
  EXPECT_THAT(app.ConsoleLines().filter("LoadingHandler: GC mode: "), SizeIs(3)) << "one line after each load";
}

/// A profile on which the app has run before.
struct EarlierRun {
  // The member below is initialized before this body runs, so the path is already valid for the
  // earlier run.
  EarlierRun() { RunOnce(profile.path()); }

  const QTemporaryDir profile;
};

// The order of the bases matters. EarlierRun is constructed first, so the earlier run is over
// before LoadingScreen's Driver opens the profile, and it is destroyed last, so the directory
// outlives that Driver.
struct AnotherStart : EarlierRun, LoadingScreen {
  AnotherStart() : LoadingScreen(profile.path()) {}
};

struct AnotherStartWithAds : EarlierRun, LoadingScreen {
  AnotherStartWithAds() : LoadingScreen(profile.path(), true) {}
};

TEST_F(AnotherStart, AReturningPlayerArrivesOnTheDashboard) {
  app.Start();
  EXPECT_TRUE(IsIn("dashboard"));
  EXPECT_THAT(messages, ElementsAre("OnHideLoad in dashboard"));
  // The flag is true although the profile is not new: it marks the first load of this run, not the
  // first run of the app.
  EXPECT_THAT(outs, ElementsAre(true));
}

// On this fresh profile the app would otherwise go straight into the game. The lab is set up
// before Start so that it is in place when the destination is chosen.
TEST(LoadingScreenInATestLoop, ArrivesOnTheDashboardEvenOnAFirstRun) {
  Driver app;
  const FakeTestLab lab(0);
  app.Start();
  EXPECT_TRUE(IsIn("dashboard"));
}

TEST_F(AnotherStart, ASecondHideMessageRevealsNoSecondTitleAndTheScreenGoesOnce) {
  app.Boot();
  ASSERT_TRUE(app.WaitUntil([] { return Scenes::IsLoaded("dashboard"); }));
  app.StepBy(0.1);
  // This message comes on top of the one the dashboard's arrival brings, so the clouds depart
  // twice. One departure alone may carry true, and the unordered match leaves open which comes
  // first.
  UIMessages::Send("OnHideLoad");
  ASSERT_TRUE(app.WaitUntil(Driver::HasArrived, 3));
  EXPECT_THAT(outs, UnorderedElementsAre(true, false));
  // Another second gives a repeated removal of the screen time to log an error.
  app.Advance(1);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());
}

TEST_F(AnotherStartWithAds, AnAdLeftForTheHomeScreenLeadsBackToTheDashboardAndOneNeverHeardOfLetsThePlayerPlay) {
  app.Start();
  // Both kinds of ad must be loaded first, so that the tap on Play finds one to show.
  ASSERT_TRUE(app.WaitUntil([] {
    return AdMediator::IsReady() && AdMediator::Instance()->RewardedAdController()->AdReady() &&
           AdMediator::Instance()->InterstitialAdController()->AdReady();
  }));
  app.Tap("Play");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Full-Screen Ad"); }));
  app.Tap("Ad Go Home");
  app.Tap("Open Keltrum Solitaire");
  app.Tap("Close Ad");
  ASSERT_TRUE(app.WaitUntil([] { return IsIn("dashboard"); }));
  EXPECT_TRUE(std::ranges::any_of(app.Journal("analytics"), [](const Json& event) {
    return event["name"] == "check_ad_watch" && event["parameters"]["ad_check_result"] == "Ad was skipped";
  })) << "the player went home during the ad";

  // The mediation stops answering: the ad it was asked to show never comes, and the gate lets the game start.
  dynamic_cast<LocalAdMediation&>(AdMediation::Get()).knobs.silent = true;
  // Lets the minimum gap between ads pass, so that this Play asks for an ad again and the wait for
  // its callback begins.
  app.Advance(AdMediator::kMINIMUM_TIME_BETWEEN_ADS_SECONDS);
  app.Tap("Play");
  ASSERT_TRUE(app.WaitUntil([] { return PlayHandler::WaitingForAdCallback; }));
  // After 4.5 seconds of silence the gate must still hold; within 3 more, so 7.5 at the latest,
  // the game must have begun.
  app.Advance(4.5);
  EXPECT_FALSE(Driver::HasArrived());
  ASSERT_TRUE(app.WaitUntil([] { return IsIn("game"); }, 3));
  EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Playing);
}

}  // namespace
