// Makes a deal: an order of the 52 cards that is shuffled, then shaped in the player's favour.
#pragma once

#include "game/rules/Board.h"

namespace CardControl {

inline constexpr auto kShuffleStream = "cardShuffle";

/// Where a tableau column's cards begin in the order. The stock begins where an eighth column would.
constexpr int StartOfColumn(int column) {
  return column * (column + 1) / 2;
}

/// The cards in the order of their values.
CardList InitCardValue();
/// Every card leaves its place: the result is a single cycle.
void ShuffleCards(CardList& order);

/// Applies `ShuffleColumn` to the two longest columns and `CheckColumn` to the three before them.
void Shape(CardList& order);
/// Sorts a column's face-down cards so that they come out from low to high.
void ShuffleColumn(CardList& order, int column);
/// Lifts an Ace or a Two off the bottom of a column.
void CheckColumn(CardList& order, int column);

/// Each of the 52 cards once.
bool IsDealOrder(const CardList& order);

Board LayOut(const CardList& order);
/// The last card is drawn first.
CardList StockOf(const CardList& order);

}  // namespace CardControl
