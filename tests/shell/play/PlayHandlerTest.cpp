/*
 * Follows the gate that stands between an ad and the start of play. The fixture writes the gate's
 * static events into one list, so a test sees both what was raised and in which order. A fake
 * mediator decides whether an ad starts and how it ends, and the driver's clock decides when the
 * gate gives up waiting. The later tests load several scenes, because what the gate does depends
 * on which scenes are loaded.
 */
#include "engine/input/AbstractButton.h"
#include "engine/scene/Scenes.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/play/PlayHandler.h"
#include "support/Driver.h"
#include "support/FakeAdMediator.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto kGame = R"(
  Item {
    PlatformGameManager {}
    PlayHandler { objectName: "Gate" }
  })";

// The events are static, so subscribing before any scene exists is enough, whichever gate raises
// them later.
class PlayGate : public testing::Test {
 protected:
  PlayGate() {
    PlayHandler::PostAdWatch.Subscribe(Owner::App(), [this] { events << "play"; });
    PlayHandler::OnAdDismissed.Subscribe(Owner::App(), [this] { events << "dismissed"; });
    PlayHandler::OnAdCallbacksTimedOut.Subscribe(Owner::App(), [this] { events << "timed out"; });
  }

  // Looks the gate up on each call, because scenes, and the gates in them, come and go during a
  // test.
  static PlayHandler& Gate() { return *PlayHandler::Instance(); }
  QStringList Errors() const { return app.ConsoleLines(Console::Level::Error); }

  Driver app;
  QStringList events;
};

TEST_F(PlayGate, WithNoAdToShowTheGameMayStartInsideTheCall) {
  app.DefineScene("game", kGame);
  app.Start("game");
  // No frame runs between the call and the checks, so a start put off to the next frame would fail
  // here.
  const auto expectPlayAtOnce = [&](const char* situation) {
    events.clear();
    Gate().ShowAd();
    EXPECT_THAT(events, ElementsAre("play")) << situation;
    EXPECT_FALSE(PlayHandler::WaitingForAdCallback) << situation;
  };
  expectPlayAtOnce("no mediator");

  FakeAdMediator& mediator = FakeAdMediator::Register();
  mediator.startsAnAd = false;
  expectPlayAtOnce("no ad, free play or a skipped ad");
  EXPECT_THAT(Errors(), IsEmpty());

  // An exception from the mediator is logged as two errors, and play starts all the same.
  mediator.failsToShow = true;
  expectPlayAtOnce("a failure to show one");
  EXPECT_THAT(Errors(), ElementsAre(HasText("PlayHandler: Exception while showing ad!"),
                                    HasText("PlayHandler:ShowAd: exception type InvalidOperationError")));
  // Six seconds outlast the time-out of five, so a timer left behind by the failed call would have
  // added its events by now.
  app.Advance(6);
  EXPECT_THAT(events, ElementsAre("play")) << "no watchdog was left running";
}

TEST_F(PlayGate, WaitsForTheAdsEndOrFiveSecondsOfGameTime) {
  app.DefineScene("game", kGame);
  app.Start("game");
  FakeAdMediator& mediator = FakeAdMediator::Register();
  // One way for an ad to end, with the events and the game state that must follow.
  struct Ending {
    const char* name;
    std::function<void()> end;
    std::vector<QString> events;
    PlatformGameState state;
  };
  const Ending endings[] = {
      {"completed", [&] { mediator.Complete(); }, {"play"}, PlatformGameState::None},
      {"dismissed", [&] { mediator.Dismiss(); }, {"dismissed"}, PlatformGameState::Pause},
      {"never heard of", [] {}, {"timed out", "play"}, PlatformGameState::None},
  };
  for (const auto& [name, end, expected, state] : endings) {
    // The dismissed case leaves the game paused, so the state is reset before the next case looks
    // at it.
    PlatformGameManager::SetGameStatus(PlatformGameState::None);
    events.clear();
    Gate().ShowAd();
    EXPECT_TRUE(PlayHandler::WaitingForAdCallback) << name;
    // The gate counts 2 s, nothing during the 5 s at scale 0, then 2.8 s: 4.8 s of game time,
    // though 9.8 s have passed on the real time base. The 0.2 s after `end` complete the five
    // seconds for the ad that is never heard of.
    app.Advance(2);
    Time::SetScale(0);
    app.Advance(5);
    Time::SetScale(1);
    app.Advance(2.8);
    EXPECT_THAT(events, IsEmpty()) << name;

    end();
    app.Advance(0.2);
    EXPECT_THAT(events, testing::ElementsAreArray(expected)) << name;
    EXPECT_EQ(PlatformGameManager::GameStatus(), state) << name;
    EXPECT_FALSE(PlayHandler::WaitingForAdCallback) << name;
    // The gate no longer listens: a late word from the mediator changes nothing.
    mediator.Complete();
    mediator.Dismiss();
    app.Advance(6);
    EXPECT_THAT(events, testing::ElementsAreArray(expected)) << name;
  }
  // One error for three ads: the other two endings stopped their timers, and the six seconds after
  // each ending added nothing.
  EXPECT_THAT(Errors(), ElementsAre(HasText("AdNotWatchedTimer: Timed out waiting for ad dismiss event in 5.0")));
}

/// A game whose configuration leaves the ad's end to the mediator alone.
struct WithoutTimeOut final : Component, PlayHandler::IPlayHandlerConfiguration {
  bool UseAdTimeout() const override { return false; }
};

TEST_F(PlayGate, AConfigurationWithoutTimeOutWaitsForTheMediatorAlone) {
  // The configuration is registered before the gate's scene starts, and lives in the persistent
  // scene instead of the game's.
  auto* configuration = SceneObject::AddComponent<WithoutTimeOut>(SceneObject::Create("Config", Scenes::Persistent()));
  RootSingleton::RegisterService(configuration);
  app.DefineScene("game", kGame);
  app.Start("game");
  FakeAdMediator& mediator = FakeAdMediator::Register();
  Gate().ShowAd();
  // Six times the usual time-out, with no event.
  app.Advance(30);
  EXPECT_THAT(events, IsEmpty());
  mediator.Complete();
  EXPECT_THAT(events, ElementsAre("play"));
}

TEST_F(PlayGate, ShowsNoAdWhileTheDashboardIsLoadedAndOpensOnlyWhereAGameFollows) {
  app.DefineScene("dashboard", "Item { PlayHandler {} }");
  app.DefineScene("game", kGame);
  app.Start("dashboard");
  const FakeAdMediator& mediator = FakeAdMediator::Register();

  Gate().ShowAd();
  EXPECT_THAT(Errors(), ElementsAre(HasText("PlayHandler: ShowAd() called from dashboard scene! Will not show ad.")));
  EXPECT_THAT(events, IsEmpty()) << "the active scene is the dashboard";
  // With this flag set, the same call from the dashboard goes straight on to play, still without
  // an ad. Unset, it only logs an error.
  Gate().PostAdWatchFromDashboard = true;
  Gate().ShowAd();
  EXPECT_THAT(events, ElementsAre("play"));

  // Under the dashboard the game is the active scene, and still no ad is shown.
  app.Await(Scenes::Load("game", Scenes::Mode::Additive));
  // The active scene is no longer the dashboard, so what holds the ad back now is that the
  // dashboard is still loaded.
  Scenes::SetActive(Scenes::Named("game"));
  PlayHandler::Instance()->ShowAd();
  EXPECT_THAT(events, ElementsAre("play", "play"));
  EXPECT_EQ(mediator.adsShown, 0);
}

TEST_F(PlayGate, OneGateGoingLeavesTheOtherRegistered) {
  app.DefineScene("loading", "Item { PlayHandler {} }");
  app.DefineScene("game", kGame);
  app.Start("loading");
  // These pointers turn null when a gate is destroyed, so they also show which of the two is gone.
  const QPointer loadingGate = PlayHandler::Instance();
  app.Await(Scenes::Load("game", Scenes::Mode::Additive));
  const QPointer gameGate = Find::InChildren<PlayHandler>(Scenes::Named("game"));
  ASSERT_TRUE(loadingGate && gameGate);

  app.Await(Scenes::Unload("loading"));
  EXPECT_TRUE(PlayHandler::IsCreated());
  EXPECT_EQ(PlayHandler::Instance(), gameGate);
  // Now the other way round: the gate that was loaded later stays and the older one goes.
  // `Find::OfType` can then only find the one that is left.
  app.Await(Scenes::Load("loading", Scenes::Mode::Additive));
  app.Await(Scenes::Unload("game"));
  EXPECT_EQ(PlayHandler::Instance(), Find::OfType<PlayHandler>());
  EXPECT_FALSE(gameGate);
}

TEST_F(PlayGate, BeforePlayEachSceneDoesItsOwnPart) {
  // These scenes share the same QML, so a difference in what their gates do can come only from the
  // scene's name.
  for (const auto* name : {"game1", "loading", "title"}) app.DefineScene(name, kGame);
  app.DefineScene("dashboard", R"(
    Item {
      PlayHandler { loader: loader }
      SceneLoader { id: loader; sceneName: "game1" }
    })");
  app.Start("title");
  // The dashboard comes last because its gate raises no event but starts loading `game1`, which
  // the wait after the loop looks for. A case after it would run into that load.
  const std::pair<QString, std::vector<QString>> cases[] = {
      {"game1", {"play"}}, {"loading", {}}, {"title", {}}, {"dashboard", {}}};
  for (const auto& [scene, expected] : cases) {
    events.clear();
    app.Await(Scenes::Load(scene));
    Gate().PrePlay();
    EXPECT_THAT(events, testing::ElementsAreArray(expected)) << qPrintable(scene);
  }
  EXPECT_TRUE(app.WaitUntil([] { return Scenes::IsLoaded("game1"); })) << "the dashboard's gate loads the game";
}

TEST_F(PlayGate, ThePlayPopupClosesOrPlaysAndADealMakesTheButtonsUsableAgain) {
  // The choice made in the popup is looked for in the analytics journal below, so analytics must
  // be on.
  FrameworkHooks::Get().isAnalyticsEnabled = [] { return true; };
  int dismissals = 0;
  PlayHandler::OnDismissPopup.Subscribe(Owner::App(), [&] { ++dismissals; });
  app.DefineScene("game", R"(
    Item {
      PlatformGameManager {}
      PlayHandler {
        id: gate
        playPopup: popup
        buttons: [watch, close]
        gameSceneIsReused: true
        interactiveButtons: [again, null]
      }
      PillButton { id: again; y: 700; text: "Again"; interactable: false }
      Column {
        id: popup
        y: 200
        visible: false
        PillButton { id: watch; objectName: "Watch"; text: "Watch an ad"; onClicked: gate.OnWatchAdButtonPressed() }
        PillButton { id: close; text: "No, thanks"; onClicked: gate.OnClosePopupButtonPressed() }
      }
    })");
  app.Start("game");
  Gate().ShowPopup();
  app.Tap("No, thanks");
  EXPECT_EQ(dismissals, 1);
  EXPECT_FALSE(app.Shown("Watch an ad"));

  // Closing the popup did not use it up: it can be shown and answered again.
  Gate().ShowPopup();
  app.Tap("Watch an ad");
  EXPECT_THAT(events, ElementsAre("play"));
  const auto* watch = qobject_cast<AbstractButton*>(Find::Named("Watch"));
  ASSERT_TRUE(watch);
  // The press has switched off the button, which is listed in the gate's `buttons`.
  EXPECT_FALSE(watch->IsInteractable());
  const auto sent = app.Journal("analytics");
  // The parameters are compared as a whole, so an additional one would fail the test too.
  EXPECT_THAT(sent, Contains(testing::Truly([](const Json& event) {
                return event["name"] == "ios_playagain" && event["parameters"] == Json{{"ios_play_choice", 0}};
              })));

  PlatformGameManager::Instance()->GameStart();
  // This tap is the check itself: `Driver::Tap` fails unless the button takes the press, and
  // "Again" was declared not interactable. The null beside it in the list must be passed over.
  app.Tap("Again");
}

}  // namespace
