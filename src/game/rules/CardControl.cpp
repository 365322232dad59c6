/*
 * Builds a deal as one list of card values in which the tableau columns lie end to end and the
 * stock follows. An order is made, shuffled and only then shaped, since a later shuffle would undo
 * the shaping. `LayOut` and `StockOf` cut the list up by `StartOfColumn`.
 */
#include "game/rules/CardControl.h"

#include <numeric>

#include "engine/core/Random.h"
#include "framework/helpers/RandomHandler.h"

namespace CardControl {

CardList InitCardValue() {
  CardList order(CardValue::kCount);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

void ShuffleCards(CardList& order) {
  const int count = static_cast<int>(order.size());
  for (int i = 0; i < count - 1; ++i) order.swapItemsAt(i, RandomHandler::GetRandomInt(i + 1, count, kShuffleStream));
}

void Shape(CardList& order) {
  for (const int column : {5, 6}) ShuffleColumn(order, column);
  for (const int column : {2, 3, 4}) CheckColumn(order, column);
}

void ShuffleColumn(CardList& order, int column) {
  const auto bottom = order.begin() + StartOfColumn(column);
  // Column 5 begins at 15, so positions 15 to 19 are sorted and the face-up card at 20 stays. The
  // highest card goes to the bottom.
  std::sort(bottom, bottom + column, std::greater());
}

void CheckColumn(CardList& order, int column) {
  const int bottom = StartOfColumn(column);
  if (CardValue::Rank(order[bottom]) > CardValue::kTwo) return;
  // For the three columns that are shaped the range holds a single position, so a seed still fixes the deal.
  order.swapItemsAt(bottom, Random::Range(bottom + 2, bottom + column - 1));
}

bool IsDealOrder(const CardList& order) {
  // One comparison rules out a wrong count, a duplicate and a value out of range.
  CardList sorted = order;
  std::ranges::sort(sorted);
  return sorted == InitCardValue();
}

Board LayOut(const CardList& order) {
  Board board;
  for (const int column : Column::kTableau) {
    board.columns[column] = order.mid(StartOfColumn(column), column + 1);
    board.cardFlip[column] = column;
  }
  return board;
}

CardList StockOf(const CardList& order) {
  // Seven columns take 28 cards, which leaves 24.
  return order.mid(StartOfColumn(Column::kTableauCount));
}

}  // namespace CardControl
