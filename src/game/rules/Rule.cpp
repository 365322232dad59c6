/*
 * Decides which moves a board allows and which of them deserve a hint. Two card tests, for
 * building down and building up, serve the tableau and foundation tests, from which
 * `CheckAllColumn` lists destinations. `FindHints` runs the face-up tableau cards and the waste's
 * top card through these and leaves out moves within the tableau that gain nothing.
 */
#include "game/rules/Rule.h"

#include <algorithm>

namespace Rule {
namespace {

using namespace CardValue;

bool BuildsDownOn(int card, int below) {
  return IsRed(card) != IsRed(below) && Rank(card) == Rank(below) - 1;
}

bool BuildsUpOn(int card, int below) {
  return Suit(card) == Suit(below) && Rank(card) == Rank(below) + 1;
}

// Looks only at the run's first card, so the run must be non-empty and already in order;
// `ComputeHintDes` checks the order beforehand.
bool FitsTableau(const CardList& run, const CardList& column) {
  return column.isEmpty() ? Rank(run.first()) == kKing : BuildsDownOn(run.first(), column.last());
}

bool FitsFoundation(const CardList& run, const CardList& foundation) {
  if (run.size() != 1) return false;
  return foundation.isEmpty() ? Rank(run.first()) == kAce : BuildsUpOn(run.first(), foundation.last());
}

/// Within the tableau a move is worth a hint when it uncovers a card or frees a column.
bool MakesProgress(const Board& board, int column, int index) {
  // Moving a King from the bottom of a column to an empty one only swaps which column is free.
  return index == 0 ? Rank(board.columns[column].first()) != kKing : board.IsFaceDown(column, index - 1);
}

}  // namespace

bool CheckInColumn(const Board& board, int index, int column) {
  if (Column::IsDrawStack(column)) return true;
  const CardList run = board.RunAt(column, index);
  const auto breaksRun = [](int below, int card) { return !BuildsDownOn(card, below); };
  return std::ranges::adjacent_find(run, breaksRun) == run.end();
}

QList<int> CheckAllColumn(const Board& board, const CardList& run) {
  QList<int> destinations;
  // The run's own column is not excluded, and need not be: its top card is the run's last, which
  // ranks no higher than the first, while building down needs it one higher.
  for (const int column : Column::kFoundationsFirst) {
    const auto fits = Column::IsFoundation(column) ? FitsFoundation : FitsTableau;
    if (fits(run, board.columns[column])) destinations << column;
  }
  return destinations;
}

std::optional<Hint> ComputeHintDes(const Board& board, int column, int index) {
  if (!CheckInColumn(board, index, column)) return std::nullopt;
  const CardList run = board.RunAt(column, index);
  QList<int> destinations = CheckAllColumn(board, run);
  // Foundation moves stay even without progress: a 6 on a face-up 7 gets no hint for another 7,
  // but keeps one for its foundation.
  if (!MakesProgress(board, column, index)) destinations.removeIf(Column::IsTableau);
  if (destinations.isEmpty()) return std::nullopt;
  return Hint{index, column, destinations, run};
}

std::optional<Hint> ComputeHintDrawCard(const Board& board, const CardList& waste) {
  if (waste.isEmpty()) return std::nullopt;
  const QList<int> destinations = CheckAllColumn(board, {waste.last()});
  if (destinations.isEmpty()) return std::nullopt;
  return Hint{0, Column::kDRAW_STACK_COL_INDEX, destinations, {waste.last()}};
}

QList<Hint> FindHints(const Board& board, const CardList& waste) {
  QList<Hint> hints;
  for (const int column : Column::kTableau) {
    for (int index = board.cardFlip[column]; index < board.Size(column); ++index) {
      if (const auto hint = ComputeHintDes(board, column, index)) hints << *hint;
    }
  }
  if (const auto hint = ComputeHintDrawCard(board, waste)) hints << *hint;
  return hints;
}

bool IsWon(const Board& board) {
  return std::ranges::all_of(Column::kFoundations, [&](int column) { return board.Size(column) == kKing + 1; });
}

bool IsAllFaceUp(const Board& board) {
  return std::ranges::all_of(board.cardFlip, [](int faceDown) { return faceDown == 0; });
}

std::array<int, kSuitCount> FoundationsBySuit(const Board& board) {
  constexpr int kNone = -1;
  std::array<int, kSuitCount> foundations{kNone, kNone, kNone, kNone};
  QList<int> empty;
  for (const int column : Column::kFoundations) {
    if (board.columns[column].isEmpty()) {
      empty << column;
    } else {
      foundations[Suit(board.columns[column].first())] = column;
    }
  }
  // Suits without a pile take the empty columns from the left: with only Hearts begun, on 8,
  // Clubs, Spades and Diamonds get 7, 9 and 10. The empty columns suffice as long as no two piles
  // share a suit.
  for (int& foundation : foundations) {
    if (foundation == kNone) foundation = empty.takeFirst();
  }
  return foundations;
}

}  // namespace Rule
