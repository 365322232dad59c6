/*
 * Plays the game screen as a user would and compares what it shows with the table model and the
 * stored preferences. A test lets GameDriver enter the game, acts through taps, drags and passing
 * game time, and then reads the model, the clock text or the stored keys. Choices survive a
 * restart through a profile directory that two processes share. The last two tests need no screen:
 * they start a plain Driver and call the record and arcade classes directly.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/GameDriver.h"
#include "game/arcade/ArcadeProgress.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/screen/GameRecords.h"
#include "game/screen/PlayGameController.h"

namespace {

using testing::ElementsAre;

// Builds five maps, each a "*" followed by ten levels of the form "+0-0-0". Index 2 is the first
// digit after "*+", so the text starts with "*+1-0-0+0-0-0" and only the first level of the first
// map differs from the rest.
QString FreshArcadeData() {
  return QString("*" + QString("+0-0-0").repeated(10)).repeated(5).replace(2, 1, "1");
}

QString Clock() {
  return PlayGameController::Instance()->TimeText();
}

int BackOf(int value) {
  return Table::Instance()->GetCard(value).property("indexCardBack").toInt();
}

TEST(GameScreen, EnteringDealsTwiceWritesTheDefaultsAndOffersUndoOnceTheServerDoes) {
  GameDriver game;
  int deals = 0;
  // Subscribed before Begin, because the deals to be counted happen while the game is being
  // entered.
  PlatformGameManager::OnGameStart.Subscribe(Owner::App(), [&] { ++deals; });
  game.Begin({});
  game.Screenshot("game-deal");

  EXPECT_EQ(deals, 2);
  EXPECT_TRUE(GameDriver::DoViewsMatchModel());
  EXPECT_TRUE(game.WaitUntil([&] { return game.Shown("Undo"); }));
  EXPECT_EQ(Preferences::GetInt("GAME_MODE"), 1);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Preferences::GetInt("CARD_BACK", -1), 0);
  EXPECT_EQ(Preferences::GetInt("KEY_IS_CLICK_RATE", -1), 0);
  EXPECT_EQ(Preferences::GetInt("TOP_SCORE3"), 10000);
  EXPECT_EQ(Preferences::GetString("USER_DATA"), FreshArcadeData());
  EXPECT_FALSE(Preferences::HasKey("NumWins"));
}

TEST(GameScreen, DamagedPreferencesGiveTheDefaults) {
  GameDriver game;
  game.Begin({});
  const QStringList keys{"GAME_MODE",  "DrawMode", "CARD_BACK",   "USER_DATA",
                         "TOP_SCORE1", "NumWins",  "PlaySession", "Sound"};
  // In order: a level with a letter for a number, arcade text with one level instead of fifty, a
  // float, a negative number and the largest int.
  const std::function<void(const QString&)> damages[] = {
      [](const QString& key) { Preferences::SetString(key, "*+1-x-0"); },
      [](const QString& key) { Preferences::SetString(key, "*+1-0-0"); },
      [](const QString& key) { Preferences::SetFloat(key, 2.5); },
      [](const QString& key) { Preferences::SetInt(key, -1); },
      [](const QString& key) { Preferences::SetInt(key, std::numeric_limits<int>::max()); },
  };
  // Each round spoils the eight keys together and reloads the scene, so that the values are read
  // afresh from the damaged store.
  for (const auto& damage : damages) {
    std::ranges::for_each(keys, damage);
    game.ReloadGameScene();
    game.Settle();
    EXPECT_EQ(BackOf(0), 0);
    EXPECT_EQ(GameData::MODEDRAW, GameData::eModeDraw::OneCard);
    EXPECT_EQ(Preferences::GetString("USER_DATA"), FreshArcadeData());
    game.Tap("Settings");
    game.Tap("Done");

    game.Arrange({{"KH"_card}}, {0});
    game.TapCard("KH"_card);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("You win!"); }));
    // Counting the win on top of a stored -1 or the largest int must not leave a zero, negative or
    // wrapped count.
    EXPECT_GT(Preferences::GetInt("NumWins"), 0);
    // The win is recorded as one second. A damaged -1 in TOP_SCORE1 would sort ahead of it, so
    // this also shows that the bad value was dropped.
    EXPECT_EQ(GameRecords::GetTopScore().front(), 1);
  }
}

TEST(GameScreen, TheClockRunsOnceThroughACancelledNewGame) {
  GameDriver game;
  game.Begin({});
  const auto cancelNewGame = [&] {
    game.Tap("New game");
    game.Advance(5);
    game.Tap("Cancel");
  };
  // Presses and releases at the same point: no card moves, yet the touch is enough to start the
  // clock.
  const auto touchWithoutMoving = [&] { game.Drag(GameDriver::PointOfColumn(0), GameDriver::PointOfColumn(0)); };

  game.TapStock();
  game.Advance(2);
  // Drawing from the stock leaves the clock at zero; it waits for a touch on the tableau.
  EXPECT_EQ(Clock(), "00:00");
  cancelNewGame();
  touchWithoutMoving();
  game.Advance(3);
  EXPECT_EQ(Clock(), "00:04");

  game.Tap("New game");
  game.Advance(0.5);
  game.Screenshot("game-new-game");
  game.Tap("Deal again");
  game.Settle();
  // Cancelling the dialog before the first touch of the new deal must not start the clock.
  cancelNewGame();
  game.Advance(2);
  EXPECT_EQ(Clock(), "00:00");
  touchWithoutMoving();
  // This time the clock is already running. The five seconds in the dialog must not be counted,
  // and cancelling must not start a second count, which would roughly double the 60.5 seconds that
  // follow.
  cancelNewGame();
  game.Advance(60.5);
  EXPECT_EQ(Clock(), "01:02");
}

TEST(GameScreen, TheLeaveAlertPausesTheGameAndLeadsOutAndBackIn) {
  GameDriver game;
  game.Begin({});
  game.Drag(GameDriver::PointOfColumn(0), GameDriver::PointOfColumn(0));
  game.Tap("Back");
  game.Advance(5);
  game.Screenshot("game-leave");
  // The five seconds spent under the alert are missing from the reading.
  EXPECT_EQ(Clock(), "00:01");
  game.Tap("Cancel");
  game.TapStock();
  EXPECT_EQ(GameDriver::Pile().Waste().size(), 1);

  game.Tap("Back");
  game.Tap("Leave Game");
  ASSERT_TRUE(game.WaitUntil([&] { return Driver::HasArrived() && game.Shown("Play"); }));
  game.Screenshot("title");
  game.PlayFromDashboard();
  game.TapStock();
  EXPECT_EQ(GameDriver::Pile().Waste().size(), 1);
}

TEST(GameScreen, CanBeLeftAtAnyMomentOfADeal) {
  GameDriver game;
  game.Begin({});
  // Each reload cuts off the deal begun by the previous one: at once, after 0.3 and after a total
  // of 1.5 seconds. The last deal is cut off by loading the dashboard.
  for (const double seconds : {0.0, 0.3, 1.5}) {
    game.ReloadGameScene();
    game.Advance(seconds);
  }
  PlatformGameManager::Instance()->GamePause();
  game.Await(Scenes::Load("dashboard"));
  // The game was left while paused, so the time scale has to be back at 1 or the dashboard would
  // stand still.
  EXPECT_EQ(Time::Scale(), 1);
  game.Speaker().heard.clear();
  game.Advance(3);
  EXPECT_THAT(game.Speaker().heard, testing::IsEmpty());
}

TEST(GameScreen, SettingsApplyAtOnceAndSurviveARestart) {
  const QTemporaryDir profile;
  ASSERT_TRUE(InOtherProcess([&] {
    GameDriver game({.profile = profile.path()});
    game.Begin({});
    game.Tap("Settings");
    // Column 12 is the stock. With the settings open this tap must draw nothing; otherwise the
    // waste would hold more than the three cards expected below.
    game.Tap(GameDriver::PointOfColumn(12));
    game.Tap("Draw three");
    game.Advance(0.5);
    game.Screenshot("game-settings");
    game.Tap("Sound");
    // Cleared after the sound is switched off, so that anything heard from here on breaks the
    // setting.
    game.Speaker().heard.clear();
    game.Tap("Card back");
    game.Tap("Card back 2");
    game.Advance(0.5);
    game.Screenshot("game-card-backs");
    game.Tap("Done");
    game.Tap("Done");
    game.TapStock();
    EXPECT_EQ(GameDriver::Pile().Waste().size(), 3);
    EXPECT_EQ(BackOf(17), 2);
    EXPECT_THAT(game.Speaker().heard, testing::IsEmpty());
  }));

  GameDriver game({.profile = profile.path()});
  game.Enter();
  game.TapStock();
  EXPECT_EQ(GameDriver::Pile().Waste().size(), 3);
  EXPECT_EQ(BackOf(17), 2);
  EXPECT_THAT(game.Speaker().heard, testing::IsEmpty());
}

TEST(GameScreen, TheDashboardsDrawChoiceReachesTheNextGame) {
  GameDriver game;
  game.Instantiate("Item { SoundEffectsPlayer {} DashboardDrawSetting { width: 400 } }");
  game.Tap("Draw one");
  // Of the three taps only this one changes the choice, since one card is the default and the next
  // tap repeats it. Hence a single switch sound.
  game.Tap("Draw three");
  game.Tap("Draw three");
  EXPECT_THAT(game.Speaker().heard, ElementsAre("uiSwitch"));
  game.Enter();
  game.TapStock();
  EXPECT_EQ(GameDriver::Pile().Waste().size(), 3);
}

TEST(GameRecords, KeepTheThreeBestTimes) {
  const Driver app;
  for (const int time : {100, 60, 10000}) GameRecords::SaveTopScore(time);
  EXPECT_THAT(GameRecords::GetTopScore(), ElementsAre(60, 100, 10000));
  // 95 pushes out 10000, while 200 is too slow for a place, which leaves 60, 95 and 100.
  for (const int time : {95, 100, 200}) GameRecords::SaveTopScore(time);
  EXPECT_THAT(GameRecords::GetTopScore(), ElementsAre(60, 95, 100));
}

TEST(ArcadeProgress, AWinIsScoredAndOpensTheNextLevel) {
  const Driver app;
  ArcadeProgress progress = ArcadeProgress::Load();
  // Levels count from 0 here but from 1 in MapData. 119 and 120 lie on either side of the limit
  // between ratings 3 and 2, and level 9 is the last of the first map.
  for (const auto& [level, time] : {std::pair{0, 119}, {1, 120}, {9, 2000}}) {
    progress.CurrentLevel = level;
    progress.SavePoint(time);
  }
  const auto maps = ArcadeProgress::Load().AllMapData;
  EXPECT_THAT(maps[0].first(3),
              ElementsAre(MapData{1, 3, 6100, false}, MapData{2, 2, 9000, false}, MapData{3, 0, 0, false}));
  // Winning the tenth level opens the first one of the next map, which is number 11 in LevelMax.
  EXPECT_FALSE(maps[1].first().IsLock);
  EXPECT_EQ(Preferences::GetInt("LevelMax"), 11);
}

}  // namespace
