// The tableau and the foundations as plain values, and the numbers by which the game names its columns.
#pragma once

#include <array>

#include "game/rules/CardValue.h"

namespace Column {

/// 0 to 6 are the tableau and 7 to 10 the foundations, each from left to right.
inline constexpr int kTableauCount = 7;
inline constexpr int kFirstFoundation = 7;
inline constexpr int kCount = 11;
/// Stands for both ends of a draw or a recycle in an undo record.
inline constexpr int kDrawRecord = 11;
/// The column of every card in the stock or the waste.
inline constexpr int kDRAW_STACK_COL_INDEX = 12;

inline constexpr std::array kTableau{0, 1, 2, 3, 4, 5, 6};
inline constexpr std::array kFoundations{7, 8, 9, 10};
/// The order in which destinations are listed and tried.
inline constexpr std::array kFoundationsFirst{7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6};

constexpr bool IsTableau(int column) {
  return column < kTableauCount;
}
constexpr bool IsFoundation(int column) {
  return column >= kFirstFoundation && column < kCount;
}
constexpr bool IsDrawStack(int column) {
  return column >= kCount;
}

}  // namespace Column

struct Board {
  /// Each from its bottom card up.
  std::array<CardList, Column::kCount> columns;
  /// How many cards at the bottom of each tableau column lie face down.
  std::array<int, Column::kTableauCount> cardFlip{};

  int Size(int column) const { return static_cast<int>(columns.at(column).size()); }
  CardList RunAt(int column, int index) const { return columns.at(column).mid(index); }
  bool IsFaceDown(int column, int index) const {
    return Column::IsTableau(column) && index >= 0 && index < cardFlip.at(column);
  }

  bool operator==(const Board&) const = default;
};
