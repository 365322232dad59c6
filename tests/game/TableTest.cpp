/*
 * Checks the card table itself: moving, drawing, undoing, hints, the automatic finish and the win
 * animation. The fixture enters a game with undo offered, and Arrange then replaces the deal with
 * a position in which few cards are left to play. Tests act by pointer or touch, let game time
 * pass, and compare the board with the expected cards and, through DoViewsMatchModel, the views
 * with the board. Columns 0 to 6 are the tableau, 7 to 10 the foundations and 12 the stock.
 */
#include <QTest>

#include "engine/motion/Tweens.h"
#include "engine/scene/Stage.h"
#include "game/GameDriver.h"
#include "game/screen/PlayGameController.h"
#include "game/table/Config.h"
#include "game/table/Finale.h"
#include "game/table/HintDisplay.h"
#include "shell/alerts/Alert.h"
#include "support/Matchers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AtTheTable : testing::Test {
  AtTheTable() { game.Begin({.offersUndo = true}); }

  /// A red Queen that hides a card and fits on either black King; two cards stay hidden so that no finish is offered.
  void ArrangeQueenAndKings() {
    game.Arrange({{"KH"_card, "QH"_card}, {"KS"_card}, {}, {"KC"_card}, {"QD"_card, "KD"_card}}, {1, 0, 0, 0, 1});
  }

  static int Moves() { return PlayGameController::Instance()->MoveCount(); }
  // Returns a reference into the live board, so the contents change with later moves; copy the
  // list to compare before and after.
  static const CardList& CardsIn(int column) { return GameDriver::GetBoard().columns[column]; }

  // Waits for the cards to come to rest, so that the views can be compared with the model straight
  // afterwards.
  void Undo() {
    game.Tap("Undo");
    game.Settle();
  }

  GameDriver game;
};

// Runs five ways of releasing the same Queen from the same position. She fits on the heart
// foundation, column 10, and on the black Kings in columns 1 and 3, so the column she ends in
// tells which rule was applied.
TEST_F(AtTheTable, WhereACardGoesDependsOnHowItIsReleased) {
  const QPointF aboveTheTableau(0, -230);
  const struct {
    const char* how;
    std::function<void()> release;
    int column;
  } cases[] = {
      {"a tap takes the first destination", [&] { game.TapCard("QH"_card); }, 10},
      {"a drop takes the column beneath",
       [&] { game.DragCard("QH"_card, GameDriver::PointOfColumn(3) + QPointF(20, 300)); }, 3},
      {"a drop in line takes the first",
       [&] { game.DragCard("QH"_card, GameDriver::PointOfColumn(1) + aboveTheTableau); }, 10},
      {"a drop elsewhere goes back", [&] { game.DragCard("QH"_card, GameDriver::PointOfColumn(6)); }, 0},
      {"a long press goes back", [&] { game.DragCard("QH"_card, GameDriver::PointOf("QH"_card)); }, 0},
  };
  for (const auto& [how, release, column] : cases) {
    SCOPED_TRACE(how);
    ArrangeQueenAndKings();
    game.Speaker().heard.clear();
    const int moves = Moves();
    release();
    EXPECT_EQ(CardsIn(column).last(), "QH"_card);
    // Column 0 is where the Queen started. Going back there costs no move but sounds "wrong"; a
    // real move counts once and does not.
    EXPECT_EQ(Moves() - moves, column == 0 ? 0 : 1);
    EXPECT_EQ(game.Speaker().heard.contains("wrong"), column == 0);
    EXPECT_TRUE(GameDriver::DoViewsMatchModel());
  }
}

TEST_F(AtTheTable, AHeldRunFollowsThePointerFromTheFirstFrameAndReturnsWhenTheAppIsLeft) {
  // The King of Spades and the Queen of Hearts form the run; the King of Hearts beneath them is
  // face down.
  game.Arrange({{"KH"_card, "KS"_card, "QH"_card}, {"KD"_card, "KC"_card}}, {1, 1});
  const QPointF grip = GameDriver::PointOf("KS"_card);
  const auto placeOf = [](int value) { return SceneObject::WorldPosition(Table::Instance()->GetCard(value).Item()); };
  game.Press(grip);
  EXPECT_LT(QLineF(placeOf("KS"_card), grip).length(), 1);
  game.MoveTo({300, 600});
  // The King is held at the pointer, so the Queen hangs one card step, 29, below it.
  EXPECT_LT(QLineF(placeOf("QH"_card), {300, 629}).length(), 1);

  // Leaving the app ends the drag. The release that arrives afterwards must find nothing held and
  // move nothing.
  Application::SetPaused(true);
  Application::SetPaused(false);
  game.Release({300, 600});
  EXPECT_EQ(Moves(), 0);
  EXPECT_TRUE(GameDriver::DoViewsMatchModel());
}

TEST_F(AtTheTable, AFingerDragsAsTheMouseDoes) {
  ArrangeQueenAndKings();
  const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
  // The temporary sequence sends its touch event when it is destroyed at the end of the statement,
  // so the event is delivered before the following Step runs.
  const auto finger = [&] { return QTest::touchEvent(&game.Window(), screen.get()); };
  const QPoint king = GameDriver::PointOfColumn(3).toPoint();
  finger().press(0, GameDriver::PointOf("QH"_card).toPoint());
  game.Step(6);
  finger().move(0, king);
  game.Step();
  finger().release(0, king);
  EXPECT_THAT(CardsIn(3), ElementsAre("KC"_card, "QH"_card));
}

TEST_F(AtTheTable, ANewDealCutsShortADragOrAWinWithoutLeavingTraces) {
  ArrangeQueenAndKings();
  game.Press(GameDriver::PointOf("QH"_card));
  PlayGameController::Instance()->NewGame();
  // Column 3 held a King that would have taken the Queen. The release belongs to the old deal and
  // must not count as a move in the new one.
  game.Release(GameDriver::PointOfColumn(3));
  game.Settle();
  EXPECT_EQ(Moves(), 0);
  EXPECT_TRUE(GameDriver::DoViewsMatchModel());

  game.Arrange({{"KH"_card}}, {0});
  game.TapCard("KH"_card);
  // One second in, the win animation is still running when the new deal replaces it.
  game.Advance(1);
  PlayGameController::Instance()->NewGame();
  // Long enough for the interrupted animation to have ended, so a second win report from it would
  // show up in the count.
  game.Advance(8);
  EXPECT_EQ(game.wins, 1);
  EXPECT_TRUE(Table::Instance()->AcceptsTouches());
  EXPECT_TRUE(GameDriver::DoViewsMatchModel());
}

TEST_F(AtTheTable, ACardTurnsOverPastAnEmptyColumnAndUndoCoversItAgain) {
  game.Arrange({{"KS"_card}, {}, {"KH"_card, "QH"_card}, {"KD"_card, "KC"_card}}, {0, 0, 1, 1});
  const Board before = GameDriver::GetBoard();
  game.TapCard("QH"_card);
  EXPECT_TRUE(Table::Instance()->GetCard("KH"_card).IsFlip());
  Undo();
  EXPECT_EQ(GameDriver::GetBoard(), before);
  // The move and its undo count as one each; undoing does not take the counter back.
  EXPECT_EQ(Moves(), 2);
  EXPECT_TRUE(GameDriver::DoViewsMatchModel());
}

TEST_F(AtTheTable, DrawingThreeRecyclesAndUndoesExactly) {
  // The last card of the list is the top of the stock. Drawing three therefore puts King, Jack of
  // Clubs and King of Spades on the waste, in that order.
  const CardList stock{"JS"_card, "QS"_card, "KS"_card, "JC"_card, "KC"_card};
  game.Arrange({{"QC"_card, "KH"_card}}, {1}, stock);
  GameData::MODEDRAW = GameData::eModeDraw::ThreeCard;

  game.TapStock();
  EXPECT_THAT(GameDriver::Pile().Waste(), ElementsAre("KC"_card, "JC"_card, "KS"_card));
  EXPECT_EQ(Moves(), 1);
  // Aims at the strip of the covered Jack that shows to the left of the top card.
  game.Tap(GameDriver::PointOf("JC"_card) - QPointF(25, 0));
  EXPECT_EQ(Moves(), 1) << "only the waste's top card can be touched";

  game.TapStock();
  EXPECT_EQ(Moves(), 3) << "the last two are drawn singly";
  game.TapStock();
  EXPECT_EQ(GameDriver::Pile().Stock(), stock);
  // Turning the waste back into the stock is free, so the count stays at 1 + 2.
  EXPECT_EQ(Moves(), 3);
  EXPECT_TRUE(game.Shown("00:00")) << "drawing does not start the clock";

  // Undoing the recycle brings back five waste cards. The two single draws are then undone one by
  // one, and the draw of three in one step.
  for (const int wasteSize : {5, 4, 3, 0}) {
    Undo();
    EXPECT_EQ(GameDriver::Pile().Waste().size(), wasteSize);
    EXPECT_TRUE(GameDriver::DoViewsMatchModel());
  }
  EXPECT_EQ(GameDriver::Pile().Stock(), stock);
}

TEST_F(AtTheTable, ARecycleAndANewDealLeaveOtherTweensAlone) {
  ArrangeQueenAndKings();
  // Belongs to the app, not to the table, and runs for 60 seconds. It ends early only if the table
  // stops tweens that are not its own.
  const Tween foreign = Tweens::After(Owner::App(), 60, [] {});
  game.Tap(GameDriver::PointOf("QH"_card));
  ASSERT_TRUE(game.WaitUntil([] { return Table::Instance()->AreCardsFlipping(); }));
  // The stock is tapped while the King under the Queen is still turning over, so the recycle has
  // to cope with a flip in progress.
  game.TapStock();
  ASSERT_EQ(Compute::Instance()->UndoRecords().last().Index, RecordedMove::kRecycle);
  EXPECT_TRUE(GameDriver::DoViewsMatchModel());

  game.Tap("New game");
  game.Tap("Deal again");
  game.Settle();
  EXPECT_TRUE(foreign.IsActive());
  EXPECT_FALSE(GameDriver::Pile().resetDeck);
}

TEST_F(AtTheTable, HintsAreShownInTurnOrLightTheStock) {
  game.Arrange({{"KH"_card, "QH"_card}, {"QD"_card, "KD"_card}}, {1, 1});
  // The Queen can go to her foundation and the King of Diamonds to an empty column.
  ASSERT_EQ(GameDriver::Hints().size(), 2);
  game.Tap("Hint");
  // This tap would move the King at other times; during the hints it must do nothing.
  game.Tap(GameDriver::PointOf("KD"_card));
  game.Advance(1.2);
  EXPECT_TRUE(HintDisplay::Instance()->IsShowingHint());
  game.Advance(0.15);
  EXPECT_FALSE(HintDisplay::Instance()->IsShowingHint());
  EXPECT_EQ(game.Speaker().heard.count("hint"), 2);
  EXPECT_EQ(Moves(), 0);
  EXPECT_TRUE(GameDriver::DoViewsMatchModel());

  // The Queen of Spades cannot go up while her Jack lies face down beneath her, so drawing is all
  // that is left to suggest.
  game.Arrange({{"JS"_card, "QS"_card}}, {1}, {"KS"_card});
  game.Tap("Hint");
  EXPECT_TRUE(game.Shown("Stock hint"));
  game.Tap(GameDriver::PointOfColumn(Column::kDRAW_STACK_COL_INDEX));
  EXPECT_FALSE(game.Shown("Stock hint"));

  // The King it turned up is a hint only once it shows its face.
  const Card& drawn = Table::Instance()->GetCard("KS"_card);
  ASSERT_TRUE(game.WaitUntil([&] { return drawn.IsFlipping() && !drawn.IsBeingDrawn(); }));
  EXPECT_FALSE(Config::CanUseHint());
  game.Settle();
  EXPECT_TRUE(Config::CanUseHint());
}

TEST_F(AtTheTable, TheLastKingWinsOnceEvenAfterTappingAnEmptyStock) {
  game.Arrange({{"KH"_card}}, {0});
  game.TapStock();
  game.TapCard("KH"_card);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  const double start = Time::Now();
  // Keeps dragging at a card during the animation to show that input cannot disturb it. The limit
  // of six seconds ends the loop if the win never comes.
  while (game.wins == 0 && Time::Now() < start + 6)
    game.Drag(GameDriver::PointOf("KS"_card), GameDriver::PointOfColumn(1), 1);

  EXPECT_NEAR(Time::Now() - start, 4.38, 0.1);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  const QPointF hearts = Table::Instance()->GetCard("AH"_card).Position().xy;
  EXPECT_EQ(hearts, QPointF((5.4 * 0.8 - 2 * GameData::CARD_WIDTH) / 2, 0));
  game.Advance(6);
  EXPECT_EQ(game.wins, 1);
  EXPECT_EQ(game.losses, 0);
  // Only the King's move counts; tapping the empty stock added none.
  EXPECT_EQ(Moves(), 1);
}

TEST_F(AtTheTable, TheWatchdogEndsAWinAnimationThatHangs) {
  game.Arrange({{"KH"_card}}, {0});
  game.TapCard("KH"_card);
  // Upsets the cards in mid-animation so that its normal end is not reached and the watchdog has
  // to report the win.
  for (Card* card : Table::Instance()->AllCards()) card->ChangePosition();
  // The undisturbed animation takes about 4.4 seconds. The watchdog steps in between 5.1 and 5.4
  // seconds, so it does not cut a normal win short.
  game.Advance(5.1);
  EXPECT_EQ(game.wins, 0);
  game.Advance(0.3);
  EXPECT_EQ(game.wins, 1);
  EXPECT_THAT(game.ConsoleLines(Console::Level::Error), ElementsAre(HasText("win animation playing too long")));
}

TEST_F(AtTheTable, TheFinishCanBePutOffAndFillsAnEmptyFoundation) {
  CardList clubs;
  // Clubs are the suit with offset 0, so the multiples of the suit count give them from ace to
  // King. The ace ends up at the bottom of the stock, and the finish has to reach it first.
  for (int rank = 0; rank <= CardValue::kKing; ++rank) clubs << rank * CardValue::kSuitCount;
  game.Arrange({{"KH"_card, "QH"_card}}, {1}, clubs);
  // This turns up the last hidden card, which is what makes the game offer the finish.
  game.TapCard("QH"_card);
  game.Tap("I'll play it out");
  game.Tap("Auto");
  game.Tap(GameDriver::PointOf("KS"_card));
  EXPECT_EQ(Moves(), 1) << "cards take no input during the finish";
  Alert::SomethingWentWrong().Show();
  game.Tap("Okay");
  // Closing an unrelated alert must not unlock the buttons that the finish has locked.
  EXPECT_FALSE(qobject_cast<AbstractButton*>(game.Shown("Back"))->IsInteractable());
  ASSERT_TRUE(game.WaitUntil([] { return Table::Instance()->GetNumCardsInFlightFromTouch() == 0; }));
  EXPECT_EQ(CardsIn(7), clubs);
  EXPECT_TRUE(GameDriver::DoViewsMatchModel());
  game.Advance(8);
  EXPECT_EQ(game.wins, 1);
}

TEST_F(AtTheTable, ALongColumnTightensToStayInTheSafeArea) {
  CardList column{"KD"_card, "QD"_card, "JD"_card, "KC"_card, "QC"_card, "JC"_card};
  // Adds a full run from King to ace, spades on even ranks and hearts on odd ones. With the six
  // hidden cards that makes 19, the most a tableau column can hold.
  for (int rank = CardValue::kKing; rank >= 0; --rank) column << rank * 4 + (rank % 2 == 0 ? 1 : 3);
  CardList stock;
  for (int value = 0; value < CardValue::kCount; ++value) {
    if (!column.contains(value)) stock << value;
  }
  game.Arrange({{}, {}, {}, {}, {}, {}, column}, {0, 0, 0, 0, 0, 0, 6}, stock);
  game.Screenshot("game-long-column");

  const QPointF stockBefore = GameDriver::PointOfColumn(12);
  Stage::Get()->SetSafeArea({0, 50, 540, 850});
  game.Advance(0.5);
  const QQuickItem* lowest = Table::Instance()->GetCard(column.last()).Item();
  EXPECT_EQ(GameDriver::PointOfColumn(12), stockBefore + QPointF(0, 50));
  // The safe area ends at 50 + 850 = 900, and the lowest card has to stop 120 above that.
  EXPECT_NEAR(lowest->mapToItem(Stage::Get(), {0, lowest->height()}).y(), 780, 0.01);
  EXPECT_TRUE(GameDriver::DoViewsMatchModel());
}

}  // namespace
