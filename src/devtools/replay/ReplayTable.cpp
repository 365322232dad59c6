/*
 * Plays recorded moves on a table held in memory and refuses the first one that does not fit. Play
 * sends stock records to Draw and all others through CheckMove and then Move. Checks come before
 * changes, or the change is undone, so a thrown Error leaves the table as it was. The board, the
 * stock and the waste have to advance together, one record after another, because each record is
 * judged against what the earlier ones left behind.
 */
#include "devtools/replay/ReplayTable.h"

#include <QStringList>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "game/rules/CardControl.h"
#include "game/rules/Rule.h"

namespace {

constexpr qsizetype kFanSize = 3;

bool IsRecycle(const RecordedMove& move) {
  return move.ListCard == CardList{RecordedMove::kRecycle};
}

bool IsPlayableColumn(int column) {
  return (column >= 0 && column < Column::kCount) || column == Column::kDRAW_STACK_COL_INDEX;
}

CardList Reversed(const CardList& cards) {
  return {cards.rbegin(), cards.rend()};
}

// Qt's own comparison hands memcmp a null pointer when one of two empty lists has never held anything.
bool SameCards(const CardList& some, const CardList& others) {
  return std::ranges::equal(some, others);
}

}  // namespace

// A negative Index also marks a draw, so CheckMove never sees one from Play and needs to test only
// the upper end.
bool IsStockDraw(const RecordedMove& move) {
  return move.Column == Column::kDrawRecord || move.Index < 0;
}

QString DescribeCards(const CardList& cards) {
  QStringList names;
  for (const int value : cards) names << CardValue::GetDisplayString(value);
  return names.join(',');
}

ReplayTable::ReplayTable(const CardList& deal)
    : _board(CardControl::LayOut(deal)), _stock(CardControl::StockOf(deal)) {}

ReplayTable::Step ReplayTable::Play(const RecordedMove& move) {
  if (IsStockDraw(move)) return Draw(move);
  CheckMove(move);
  Move(move);
  // Cards still waiting for a record of their own are forgotten once another move comes between; a
  // later draw must then match a fresh tap.
  _drawnAhead.clear();
  return Step::MoveCards;
}

// Cards drawn ahead are not compared, since they are already part of the waste.
bool ReplayTable::Matches(const Board& board, const CardList& stock, const CardList& waste) const {
  return std::ranges::equal(board.columns, _board.columns, SameCards) && board.cardFlip == _board.cardFlip &&
         SameCards(stock, _stock) && SameCards(waste, _waste);
}

ReplayTable::Step ReplayTable::Draw(const RecordedMove& move) {
  const CardList& named = move.ListCard;
  // This has to come before the checks for an empty stock. With two cards left in three-card mode,
  // the first record's tap takes both, and the second record arrives when the stock is already
  // empty.
  if (!named.isEmpty() && !IsRecycle(move) && _drawnAhead.first(std::min(named.size(), _drawnAhead.size())) == named) {
    _drawnAhead.remove(0, named.size());
    return Step::AlreadyDrawn;
  }
  if (IsRecycle(move) && !_stock.isEmpty()) throw Error("a recycle, but the stock still holds cards");
  if (!named.isEmpty() && !IsRecycle(move) && _stock.isEmpty()) {
    throw Error(Format("a draw of {0}, but the stock is empty", DescribeCards(named)));
  }

  if (_stock.isEmpty()) {
    // Turning the waste over keeps the drawing order: a waste of 4, 8, 15 becomes a stock of 15,
    // 8, 4, whose top is again 4.
    _stock = Reversed(std::exchange(_waste, {}));
    _drawnAhead.clear();
    return Step::TapStock;
  }
  const CardList drawn = TakeFromStock(move.DrawMode);
  // Three cards come as one record; fewer come one a record.
  const CardList recorded = drawn.size() == kFanSize ? drawn : drawn.first(1);
  // A record that names no cards is accepted whatever turns up.
  if (!named.isEmpty() && named != recorded) {
    // Undoes the draw before throwing. If 5, 7 and 9 were taken in that order, 9, 7, 5 goes back,
    // which leaves 5 on top again.
    _stock << Reversed(drawn);
    _waste.resize(_waste.size() - drawn.size());
    throw Error(Format("a draw of {0}, but the stock turns up {1}", DescribeCards(named), DescribeCards(recorded)));
  }
  // With 5 and 7 drawn from a stock of two, the record names 5, and 7 is kept for the next record.
  // After three cards or a single one, nothing is left over.
  _drawnAhead = drawn.mid(recorded.size());
  return Step::TapStock;
}

CardList ReplayTable::TakeFromStock(GameData::eModeDraw mode) {
  const qsizetype count = mode == GameData::eModeDraw::OneCard ? 1 : std::min(kFanSize, _stock.size());
  CardList drawn;
  for (qsizetype i = 0; i < count; ++i) drawn << _stock.takeLast();
  _waste << drawn;
  return drawn;
}

void ReplayTable::CheckMove(const RecordedMove& move) const {
  if (!IsPlayableColumn(move.Column)) throw Error(Format("a move from column {0}, which does not exist", move.Column));
  if (move.ColumnDes < 0 || move.ColumnDes >= Column::kCount || move.ColumnDes == move.Column) {
    throw Error(Format("a move to column {0}, which cannot take cards", move.ColumnDes));
  }
  // The marker for a recycle passes the file's own check on cards, so it has to be refused here.
  if (move.ListCard.isEmpty() || move.ListCard.contains(RecordedMove::kRecycle)) {
    throw Error("a move that names no cards");
  }

  if (Column::IsDrawStack(move.Column)) {
    if (move.ListCard.size() != 1 || _waste.isEmpty() || _waste.last() != move.ListCard.first()) {
      throw Error(Format("a move of {0} from the waste, which does not show it on top", DescribeCards(move.ListCard)));
    }
  } else {
    const int size = _board.Size(move.Column);
    // The size is tested first, so the later questions are put only for a place that exists. The
    // run found there must equal the named cards exactly; part of it is not enough.
    if (move.Index >= size || _board.IsFaceDown(move.Column, move.Index) ||
        _board.RunAt(move.Column, move.Index) != move.ListCard ||
        !Rule::CheckInColumn(_board, move.Index, move.Column)) {
      throw Error(Format("a move of {0} from place {1} of column {2}, which does not hold them face up there",
                         DescribeCards(move.ListCard), move.Index, move.Column));
    }
  }
  if (!Rule::CheckAllColumn(_board, move.ListCard).contains(move.ColumnDes)) {
    throw Error(
        Format("a move of {0} to column {1}, which does not take them", DescribeCards(move.ListCard), move.ColumnDes));
  }
}

// As `Compute` moves them: the source shrinks, and the tableau's face-down card that this uncovers turns up.
void ReplayTable::Move(const RecordedMove& move) {
  if (Column::IsDrawStack(move.Column)) {
    _waste.removeLast();
  } else {
    // Index is the place of the first card that leaves, and so also the number that stay: a move
    // from Index 3 of a column of five leaves three.
    _board.columns[move.Column].resize(move.Index);
  }
  _board.columns[move.ColumnDes] << move.ListCard;
  for (const int column : Column::kTableau) {
    if (_board.IsFaceDown(column, _board.Size(column) - 1)) --_board.cardFlip[column];
  }
}
