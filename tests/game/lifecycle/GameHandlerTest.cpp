/*
 * Tests what surrounds a game: playing again, leaving for the dashboard, counting results and
 * locking the buttons. The fixture builds a game scene from QML with the handler, its play gate
 * and three buttons, plus an empty loading scene. It then records the leave, music and play
 * announcements in the order in which they come. Tests tap the buttons or call the manager, and
 * check that order together with the analytics journal and the stored counters. Popups are held
 * open by a task that the test completes itself.
 */
#include "engine/input/AbstractButton.h"
#include "engine/storage/Preferences.h"
#include "game/lifecycle/GameHandler.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "support/Driver.h"
#include "support/FakePlayerStatus.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameLifecycle : public testing::Test {
 protected:
  GameLifecycle() {
    // Without this hook the journal would have no analytics events for Sent to find.
    FrameworkHooks::Get().isAnalyticsEnabled = [] { return true; };
    app.DefineScene("loading", "Item {}");
    app.DefineScene("game", R"(
      Column {
        PlatformGameManager {}
        SoundEffectsPlayer {}
        PlayHandler { id: gate }
        SceneLoader { id: loader; sceneName: "loading"; makeActive: false }
        GameHandler { id: handler; loadingScreen: loader; playHandler: gate }
        ButtonManager { list: [hint, null] }
        PillButton { text: "Again"; onClicked: handler.KeepPlaying() }
        PillButton { text: "Back"; onClicked: handler.BackToDashboard() }
        PillButton { id: hint; objectName: "Hint" }
      })");
    app.Start("game");
    // Subscribed after the start, so the list begins empty, and owned by the app, so that
    // recording goes on when the scene is loaded again.
    PlatformGameManager::OnGameLeave.Subscribe(Owner::App(), [this] { events << "leave"; });
    PlatformGameManager::OnGameStopMusic.Subscribe(Owner::App(), [this] { events << "stop music"; });
    PlayHandler::PostAdWatch.Subscribe(Owner::App(), [this] { events << "play"; });
  }

  static PlatformGameManager& Game() { return *PlatformGameManager::Instance(); }
  static AbstractButton& Hint() { return *qobject_cast<AbstractButton*>(Find::Named("Hint")); }
  // Leaving does not load the scene at once, so this waits for up to one second.
  bool ReachesLoadingScreen() {
    return app.WaitUntil([] { return Scenes::IsLoaded("loading"); }, 1);
  }

  /// The parameters of each event of that name so far.
  QStringList Sent(const std::string& name) {
    QStringList parameters;
    for (const Json& event : app.Journal("analytics")) {
      if (event["name"] == name) parameters << QString::fromStdString(event["parameters"].dump());
    }
    return parameters;
  }

  Driver app;
  QStringList events;
};

TEST_F(GameLifecycle, KeepPlayingPassesThePopupsAndThenThePlayGate) {
  app.Tap("Again");
  // Taking the list out with exchange empties it, so the next check sees only new events.
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("leave", "stop music", "play"));
  EXPECT_THAT(app.Speaker().heard, ElementsAre("playButton"));

  // The copy and the player's own source stand for the same task, so completing this one releases
  // whoever waits for the popups.
  const TaskSource<> closed = FakePlayerStatus::Register().popupsClosed.emplace();
  app.Tap("Again");
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("leave", "stop music"));
  // The waiting code goes on within this call, which is why "play" can be checked without
  // advancing time.
  closed.SetResult();
  EXPECT_THAT(events, ElementsAre("play"));
}

TEST_F(GameLifecycle, NoGameFollowsPopupsDuringWhichThePlayerLeft) {
  const TaskSource<> closed = FakePlayerStatus::Register().popupsClosed.emplace();
  app.Tap("Again");
  app.Tap("Back");
  closed.SetResult();
  // The second "leave" comes from the Back button. Once the popups close, the pending replay must
  // notice it and stay silent.
  EXPECT_THAT(events, ElementsAre("leave", "stop music", "leave"));
}

TEST_F(GameLifecycle, ThePeriodsMaximumSendsThePlayerToTheDashboard) {
  FakePlayerStatus::Register().isMaxedOut = true;
  app.Tap("Again");
  EXPECT_TRUE(ReachesLoadingScreen());
  // One "leave" comes from asking for another game and one from being sent away. The music is not
  // stopped and no game follows.
  EXPECT_THAT(events, ElementsAre("leave", "leave"));
  EXPECT_THAT(Sent("max_loyalty_points"), ElementsAre(R"({"generic_string_param":1})"));
  EXPECT_THAT(Sent("leave_game"), IsEmpty());
}

TEST_F(GameLifecycle, LeavingReportsTheGamesOfEachVisitOnce) {
  // Plays one win and the given number of losses, leaves, and enters the game again for the next
  // visit. The second tap on Back must not report the visit twice.
  const auto playAndLeave = [&](int losses) {
    Game().GameWin();
    while (losses-- > 0) Game().GameLose();
    app.Tap("Back");
    app.Tap("Back");
    EXPECT_TRUE(ReachesLoadingScreen());
    app.Await(Scenes::Load("game"));
  };
  playAndLeave(0);
  FakePlayerStatus& player = FakePlayerStatus::Register();
  playAndLeave(1);
  player.isGuest = true;
  playAndLeave(2);

  EXPECT_THAT(events, ElementsAre("leave", "leave", "leave"));
  // The visits had 1, 2 and 3 games. The count starts again after each report; otherwise it would
  // read 1, 3 and 6. No registered player and a guest both count as signed out.
  EXPECT_THAT(Sent("leave_game"), ElementsAre(R"({"play_session_signedout":1})", R"({"play_session_signedin":2})",
                                              R"({"play_session_signedout":3})"));
}

TEST_F(GameLifecycle, LeavingDoesNothingUnderTheLoadingScreen) {
  Game().GameLose();
  app.Await(Scenes::Load("loading", Scenes::Mode::Additive));
  app.Tap("Back");
  EXPECT_THAT(events, IsEmpty());
  // The refused attempt must keep the count, so that the game is still reported when the player
  // really leaves.
  EXPECT_EQ(Preferences::GetInt("PlaySession"), 1);

  app.Await(Scenes::Unload("loading"));
  app.Tap("Back");
  EXPECT_TRUE(ReachesLoadingScreen());
}

TEST_F(GameLifecycle, ACompletedLevelCountsAsAWinOrALevelWhileTheHandlerIsEnabled) {
  Game().GameComplete();
  FrameworkHooks::Get().levels = [] { return FrameworkHooks::Levels{.hasLevels = true}; };
  Game().GameComplete();
  GameHandler::Instance()->setProperty("enabled", false);
  Game().GameComplete();
  // Three completions give one win and one level: the first comes without levels, the second with
  // them, and the third is ignored because the handler is disabled.
  EXPECT_EQ(Preferences::GetInt("NumWins"), 1);
  EXPECT_EQ(Preferences::GetInt("OpenLevel"), 2);
}

TEST_F(GameLifecycle, ButtonsAreLockedForFiveSecondsOfGameTime) {
  Game().GameLeave();
  app.Advance(4.9);
  // With the scale at 0 the next second does not count towards the lock. 4.9 + 0.2 = 5.1 seconds
  // of game time then pass the limit of five.
  Time::SetScale(0);
  app.Advance(1);
  EXPECT_FALSE(Hint().IsInteractable());
  Time::SetScale(1);
  app.Advance(0.2);
  EXPECT_TRUE(Hint().IsInteractable());
}

TEST_F(GameLifecycle, ALockThatEndedEarlyDoesNotEnableTheButtonsAgainLater) {
  Game().GameLeave();
  PlayHandler::OnDismissPopup.Raise();
  EXPECT_TRUE(Hint().IsInteractable());

  // Disabled by the test itself. If the timer of the lock that was dismissed still ran, it would
  // enable the button after five seconds.
  Hint().SetInteractable(false);
  app.Advance(6);
  EXPECT_FALSE(Hint().IsInteractable());
}

TEST_F(GameLifecycle, OnlyTheFirstContainerSurvivesAndAnEmptiedParentGoes) {
  const QPointer first = app.Instantiate("Item { ZorvoSDKGameContainer {} AutoDestroyChildlessParents {} Item {} }");
  const QPointer second = app.Instantiate("Item { ZorvoSDKGameContainer {} }");
  // The first container has to survive this change of scene, while the duplicate has to be gone.
  app.Await(Scenes::Load("loading"));
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);

  SceneObject::Destroy(first->childItems().first());
  // The parent removes itself only after its child is gone, so it gets two frames to do so.
  app.Step(2);
  EXPECT_FALSE(first);
}

}  // namespace
