/*
 * Plays whole seeded games by following the game's own hints, then checks the ending, the
 * statistics and the start of the next game. Each SeededGame names a deal and its known outcome,
 * and one test body serves all four. The driver's wins and losses count the endings, and they are
 * compared with the stored preference and the sound that was heard.
 */
#include "engine/storage/Preferences.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"

namespace {

// The seed and the draw together fix the deal and the outcome: seed 1 is won drawing one card and
// lost drawing three.
struct SeededGame {
  const char* name;
  int seed;
  int cardsPerDraw;
  bool isWon;
  bool takesTheOffer = false;
};

void PrintTo(const SeededGame& game, std::ostream* out) {
  *out << game.name;
}

struct OneGame : testing::TestWithParam<SeededGame> {};

TEST_P(OneGame, IsPlayedToItsEndWithTapsAndDragsAndTheNextOneBegins) {
  const SeededGame& expected = GetParam();
  const QString name = expected.name;
  GameDriver game;
  game.Begin({.seed = expected.seed, .cardsPerDraw = expected.cardsPerDraw});

  // The bound of 500 turns stops a game that never ends. In that case neither a win nor a loss is
  // counted, and the checks below fail.
  for (int turn = 0; turn < 500 && PlatformGameManager::GameStatus() == PlatformGameState::Playing; ++turn) {
    ASSERT_TRUE(game.DoViewsMatchModel());
    if (game.Shown("Finish for me")) {
      game.Screenshot(name + "-offer");
      game.Tap(expected.takesTheOffer ? "Finish for me" : "I'll play it out");
      game.Settle();
      continue;
    }
    // Turn 30 is passed over if the offer to finish is up just then, since that branch continues
    // with the next turn.
    if (turn == 30) {
      game.Tap("Hint");
      game.Advance(0.3);
      game.Screenshot(name + "-hint");
      game.Settle();
    }
    // Even turns tap and odd turns drag, so one game covers both ways of moving a card.
    game.FollowHint(turn % 2 == 0 ? GameDriver::Style::Tap : GameDriver::Style::Drag);
  }
  game.Advance(3.2);
  game.Screenshot(name + "-ending");
  game.Advance(7);
  game.Screenshot(name + "-end");
  EXPECT_EQ(game.wins, expected.isWon ? 1 : 0);
  EXPECT_EQ(game.losses, expected.isWon ? 0 : 1);
  EXPECT_EQ(Preferences::GetInt("NumWins"), game.wins);
  EXPECT_EQ(game.Speaker().heard.count(expected.isWon ? "win" : "lose"), 1);
  // A first run's first win asks the new player whether the game is fun.
  EXPECT_EQ(game.Shown("Having fun?") != nullptr, expected.isWon);
  if (expected.isWon) game.Tap("Not now");
  game.Advance(0.5);

  // The two draw modes also split the ways out: one goes straight from the end view into a new
  // game, the other by way of the dashboard.
  if (expected.cardsPerDraw == 1) {
    game.Tap(expected.isWon ? "Keep playing" : "Play again");
  } else {
    game.Tap("Back to dashboard");
    ASSERT_TRUE(game.WaitUntil([&] { return Driver::HasArrived() && game.Shown("Play"); }));
    game.PlayFromDashboard();
  }
  game.Settle();
  game.TapStock();
  EXPECT_EQ(game.Pile().Waste().size(), expected.cardsPerDraw);
  EXPECT_TRUE(game.Shown("01") && game.Shown("00:00"));
  EXPECT_TRUE(game.DoViewsMatchModel());
  // The sum is still 1, so starting the next game has not counted the finished one twice.
  EXPECT_EQ(game.wins + game.losses, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeded, OneGame,
                         testing::Values(SeededGame{"WonDrawingOne", 1, 1, true},
                                         SeededGame{"LostDrawingOne", 3, 1, false},
                                         SeededGame{"WonDrawingThree", 4, 3, true, true},
                                         SeededGame{"LostDrawingThree", 1, 3, false}),
                         [](const auto& game) { return game.param.name; });

}  // namespace
