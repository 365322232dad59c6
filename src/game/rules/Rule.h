// The rules of Klondike, on plain values. Play, hints, the lose test and the bot all share them.
#pragma once

#include <optional>

#include "game/rules/Board.h"
#include "game/rules/Hint.h"

namespace Rule {

/// May the cards from `index` to the top of the column be picked up together?
bool CheckInColumn(const Board& board, int index, int column);

/// Every column that takes `run`: the foundations, then the tableau, each from the left.
QList<int> CheckAllColumn(const Board& board, const CardList& run);

/// The hint for the run at that place, if moving it achieves something.
std::optional<Hint> ComputeHintDes(const Board& board, int column, int index);
/// The hint for the waste's top card, if it can move.
std::optional<Hint> ComputeHintDrawCard(const Board& board, const CardList& waste);
/// The tableau's hints from left to right, then the waste's. The stock is not looked at.
QList<Hint> FindHints(const Board& board, const CardList& waste);

bool IsWon(const Board& board);
bool IsAllFaceUp(const Board& board);

/// The foundation of each suit. Suits that have none yet are given the empty ones.
std::array<int, CardValue::kSuitCount> FoundationsBySuit(const Board& board);

}  // namespace Rule
