// KELTRUM_GAMES sets how many games each of these plays, and KELTRUM_SEED the seed of the first.

#include <random>

#include "devtools/autoplay/SolitaireBot.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Scenes.h"
#include "framework/helpers/RandomHandler.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rules/CardControl.h"
#include "game/settings/DrawMode.h"

namespace {

// A variable that is set but holds no number, or is empty, gives 0 and not the fallback. For
// KELTRUM_GAMES that means no game is played.
int Setting(const char* name, int fallback) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// The parameter is the number of cards a draw turns up.
struct RandomPlay : testing::TestWithParam<int> {
  // The first game is begun here, and ForEachGame then reloads the scene for each seed in turn.
  RandomPlay() { game.Begin({.cardsPerDraw = GetParam(), .offersUndo = true}); }

  /// Each game is the one that entering the scene with its seed gives.
  void ForEachGame(int defaultCount, const std::function<void(int seed)>& play) {
    // The seeds run upwards from the first: KELTRUM_SEED=5 with four games plays 5, 6, 7 and 8. A
    // failure ends the loop, so the last seed in the trace is the one to play again.
    const int first = Setting("KELTRUM_SEED", 1);
    for (int seed = first; seed < first + Setting("KELTRUM_GAMES", defaultCount) && !HasFailure(); ++seed) {
      SCOPED_TRACE(testing::Message() << "seed " << seed);
      // The generator and the draw mode have to be in place before the reload, which deals from
      // them. The mode is saved for each game because the monkey may have pressed "Draw one" or
      // "Draw three" in the one before.
      RandomHandler::Replace(CardControl::kShuffleStream, RandomHandler::Generator(seed));
      DrawMode::Save(GetParam());
      game.ReloadGameScene();
      play(seed);
      game.ClearConsole();
    }
  }

  GameDriver game;
};

/// Presses whatever is there, without waiting for anything to finish.
class Monkey {
 public:
  // The monkey's own generator takes the seed of the deal, so one number repeats both the cards
  // and the presses.
  Monkey(GameDriver& game, int seed) : _game(game), _random(seed) {}

  void Act() {
    if (AnswerDialog()) return;
    // The bounds add up, so each branch gets the difference to the one before: 45 in 100 follow a
    // hint, 15 tap the stock, 10 tap a card, 10 drag one to a random point, 15 press Undo or Auto,
    // 3 press Hint and 2 leave or restart. A roll of 72, for example, drags.
    const int roll = Below(100);
    if (roll < 45) return GameDriver::Hints().isEmpty() ? TapStock() : FollowAHint();
    if (roll < 60) return TapStock();
    if (roll < 70) return _game.Tap(AnyCard());
    if (roll < 80) return _game.Drag(AnyCard(), {double(Below(540)), double(Below(820))}, Below(6));
    if (roll < 95) return void(PressAny({"Undo", "Auto"}));
    roll < 98 ? PressAny({"Hint"}) : PressAny({"New game", "Settings", "Back"});
  }

  /// False when none is up.
  bool AnswerDialog() {
    return PressAny({"Finish for me", "I'll play it out", "Deal again", "Cancel", "Keep playing", "Play again", "Done",
                     "Draw one", "Draw three"});
  }

  // The bound must be above zero, since it divides. Callers that pass a list's size first make
  // sure that the list has something in it.
  int Below(qsizetype bound) { return static_cast<int>(_random() % bound); }

 private:
  QPointF AnyCard() { return GameDriver::PointOf(Below(CardValue::kCount)); }
  void TapStock() { _game.Tap(GameDriver::PointOfColumn(Column::kDRAW_STACK_COL_INDEX)); }

  // Needs at least one hint. Act asks for that just before it calls this.
  void FollowAHint() {
    const QList<Hint> hints = GameDriver::Hints();
    const Hint& hint = hints[Below(hints.size())];
    const QPointF card = GameDriver::PointOf(hint.ListCard.first());
    Below(2) == 0 ? _game.Tap(card) : _game.Drag(card, GameDriver::PointOfColumn(hint.ListDes.last()), Below(4));
  }

  /// Presses one of the buttons with these texts or names, disabled or not. False when none is shown.
  bool PressAny(const QStringList& names) {
    // The choice is made among the buttons that are present, not among the names asked for, so a
    // missing button costs no turn. With none present the result is false, which is what ends the
    // loops around AnswerDialog.
    QStringList active;
    for (QQuickItem* item : Find::Everything()) {
      const auto* button = qobject_cast<AbstractButton*>(item);
      if (!button) continue;
      const QString name = button->Text().isEmpty() ? button->objectName() : button->Text();
      if (names.contains(name)) active << name;
    }
    const QQuickItem* chosen = active.isEmpty() ? nullptr : _game.Shown(active[Below(active.size())]);
    if (chosen) _game.Tap(SceneObject::WorldPosition(chosen));
    return chosen != nullptr;
  }

  GameDriver& _game;
  std::mt19937 _random;
};

TEST_P(RandomPlay, NeverBreaksTheTable) {
  // Holds the endings counted when the current game began. The monkey can start new games itself,
  // so the limit of one ending applies to each game and not to each seed.
  int endings = 0;
  PlatformGameManager::OnGameStart.Subscribe(&game.Window(), [&] { endings = game.wins + game.losses; });
  ForEachGame(4, [&](int seed) {
    Monkey monkey(game, seed);
    // Runs however the body is left, also after a failed ASSERT, and clears the dialogs before the
    // next seed reloads the scene. After a failure it does nothing, so it cannot loop on a broken
    // game.
    const auto closeDialogs = qScopeGuard([&] {
      while (!HasFailure() && monkey.AnswerDialog()) game.Step();
    });
    for (int action = 0; action < 400; ++action) {
      monkey.Act();
      // About two steps in three pass 0, so the next press comes while things still move. The rest
      // pass up to 11.
      game.Step(monkey.Below(3) == 0 ? monkey.Below(12) : 0);
      ASSERT_TRUE(game.IsModelSound());
      ASSERT_LE(game.wins + game.losses - endings, 1);
      // The model must be sound after each action, but the views lag behind it while cards move.
      // So roughly one action in twelve lets everything settle before the views are compared.
      if (monkey.Below(12) != 0) continue;
      while (monkey.AnswerDialog()) game.Step();
      game.Settle();
      game.Advance(0.4);
      if (PlatformGameManager::GameStatus() != PlatformGameState::Playing) continue;
      ASSERT_TRUE(game.DoViewsMatchModel());
      ASSERT_TRUE(Table::Instance()->AcceptsTouches());
    }
  });
}

TEST_P(RandomPlay, TheBotEndsEveryGame) {
  ForEachGame(2, [&](int seed) {
    const int wins = game.wins;
    const int losses = game.losses;
    const RoutineHandle bot = Compute::Instance()->StartRoutine(SolitaireBot::BlindlyFollowHints(true, true, seed));
    ASSERT_TRUE(game.WaitUntil([&] { return !bot.IsRunning(); }, 3600));
    ASSERT_TRUE(game.IsModelSound());
    // With no loss added, the bot has stopped at the offer to finish, and the win is counted only
    // once that is tapped.
    if (game.losses == losses) game.Tap("Finish for me");
    game.Advance(7);
    EXPECT_EQ(game.wins + game.losses, wins + losses + 1);
    EXPECT_THAT(game.ConsoleLines(Console::Level::Error), testing::IsEmpty());
    std::printf("seed %d, draw %d: %s\n", seed, GetParam(), game.wins > wins ? "won" : "lost");
  });
}

INSTANTIATE_TEST_SUITE_P(Drawing, RandomPlay, testing::Values(1, 3), testing::PrintToStringParamName());

}  // namespace
