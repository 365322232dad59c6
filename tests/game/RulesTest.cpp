/*
 * Checks the dealing and move rules directly on card lists and boards, without starting the app.
 * Cards are numbers, rank times four plus suit, which the _card literals spell out. On a board,
 * columns 0 to 6 are the tableau and 7 to 10 the foundations.
 */
#include "framework/helpers/RandomHandler.h"
#include "game/GameDriver.h"
#include "game/rules/CardControl.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Deal, ASeedGivesThisExactDeck) {
  // The shuffle draws from this named stream, so a fixed seed fixes the deck. Any change to the
  // shuffle, the shaping or their use of random numbers alters what the seeds deal, and shows up
  // here.
  RandomHandler::Replace(CardControl::kShuffleStream, RandomHandler::Generator(1));
  CardList order = CardControl::InitCardValue();
  CardControl::ShuffleCards(order);
  CardControl::Shape(order);
  EXPECT_EQ(order, (CardList{20, 41, 42, 12, 24, 47, 18, 9,  7,  34, 22, 21, 35, 51, 19, 44, 40, 16,
                             11, 1,  29, 28, 27, 25, 15, 14, 13, 48, 50, 8,  45, 10, 6,  49, 32, 37,
                             30, 46, 39, 2,  17, 26, 31, 4,  38, 33, 0,  36, 43, 3,  23, 5}));
}

TEST(Deal, TheShuffleIsOneCycle) {
  for (int seed = 0; seed < 50; ++seed) {
    RandomHandler::Replace(CardControl::kShuffleStream, RandomHandler::Generator(seed));
    CardList order = CardControl::InitCardValue();
    CardControl::ShuffleCards(order);
    int length = 1;
    // Reads the deck as a permutation and follows it from 0 until it returns. Reaching 52 means a
    // single cycle, so no card stays where it was; an ordinary uniform shuffle would manage that
    // once in 52 times.
    for (int at = order[0]; at != 0; at = order[at]) ++length;
    EXPECT_EQ(length, 52) << seed;
  }
}

TEST(Deal, ShapingLiftsLowCardsAndSortsTheLongColumns) {
  CardList order = CardControl::InitCardValue();
  // Puts the ace of clubs at index 10, the deepest place of column 4, as column c starts at c * (c
  // + 1) / 2. Shaping swaps it with the card two places up, which gives 12, 11, 0.
  order.swapItemsAt(10, 0);
  const Board lifted = CardControl::LayOut((CardControl::Shape(order), order));
  EXPECT_THAT(lifted.columns[2], ElementsAre(4, 3, 5));
  EXPECT_THAT(lifted.columns[3], ElementsAre(8, 7, 6, 9));
  EXPECT_THAT(lifted.columns[4], ElementsAre(12, 11, 0, 13, 14));
  EXPECT_THAT(lifted.columns[5], ElementsAre(19, 18, 17, 16, 15, 20));
  EXPECT_THAT(lifted.columns[6], ElementsAre(26, 25, 24, 23, 22, 21, 27));
  EXPECT_THAT(lifted.cardFlip, ElementsAre(0, 1, 2, 3, 4, 5, 6));
  EXPECT_EQ(CardControl::StockOf(order), CardControl::InitCardValue().mid(28));

  // Marks the limit: a two (7) at the bottom of column 3, index 6, is lifted, and a three (8) is
  // left there.
  for (const auto& [bottom, isLifted] : {std::pair{"2H"_card, true}, {"3C"_card, false}}) {
    order[6] = bottom;
    CardControl::CheckColumn(order, 3);
    EXPECT_EQ(order[6] != bottom, isLifted);
  }
}

TEST(Rule, ListsFoundationsFirstAndOnlyForSingleCards) {
  Board board;
  board.columns = {{{"6H"_card}, {"2S"_card}, {"6S"_card}, {"6D"_card}, {}, {"QH"_card}, {}}};
  board.columns[8] = {"AC"_card, "2C"_card, "3C"_card, "4C"_card};
  // 5C goes to its foundation and onto the red sixes, not onto 6S. With 4H on top of it the
  // foundation drops out. An ace may start any empty foundation but no empty column, which only a
  // king may take.
  const std::pair<CardList, QList<int>> cases[] = {
      {{"5C"_card}, {8, 0, 3}},
      {{"5C"_card, "4H"_card}, {0, 3}},
      {{"AH"_card}, {7, 9, 10, 1}},
      {{"KS"_card}, {4, 6}},
      {{"JD"_card}, {}},
      {{"6C"_card}, {}},
  };
  for (const auto& [run, destinations] : cases)
    EXPECT_EQ(Rule::CheckAllColumn(board, run), destinations) << run.first();

  EXPECT_FALSE(Rule::CheckInColumn(board, 2, 8));
  EXPECT_TRUE(Rule::CheckInColumn(board, 3, 8));
}

TEST(Rule, HintsAreOnlyMovesThatAchieveSomething) {
  Board board;
  // KH stays unhinted because it already lies alone in its column, and so does 7H onto 8C, which
  // would merely swap one black eight for another. Moving KS frees the face-down 9C.
  board.columns = {{{"KH"_card},
                    {"9C"_card, "KS"_card, "QD"_card},
                    {"8S"_card, "7H"_card},
                    {"8C"_card},
                    {},
                    {"9D"_card},
                    {"3C"_card}}};
  board.cardFlip[1] = 1;
  EXPECT_THAT(Rule::FindHints(board, {"AS"_card, "2H"_card}),
              ElementsAre(Hint{1, 1, {4}, {"KS"_card, "QD"_card}}, Hint{0, 2, {5}, {"8S"_card, "7H"_card}},
                          Hint{0, 3, {5}, {"8C"_card}}, Hint{0, 12, {6}, {"2H"_card}}));
}

TEST(Rule, SuitsWithoutAFoundationGetTheEmptyOnes) {
  Board board;
  board.columns[7] = {"AH"_card};
  board.columns[9] = {"AS"_card};
  // The result is indexed by suit. Spades and hearts keep the places of their aces, 9 and 7, and
  // clubs and diamonds take the free ones in order, 8 and 10.
  EXPECT_THAT(Rule::FoundationsBySuit(board), ElementsAre(8, 9, 10, 7));
}

TEST(CardValue, HasADisplayName) {
  EXPECT_EQ(CardValue::GetDisplayString(51), "King of Hearts");
  EXPECT_EQ(CardValue::GetDisplayString(37), "10 of Spades");
  EXPECT_EQ(CardValue::GetDisplayString(-1), "undefined");
}

}  // namespace
