// The table that a replay expects before each of its moves: it checks each record against it and plays it there.
#pragma once

#include "game/rules/Board.h"
#include "game/table/RecordedMove.h"

/// Follows the game's own rules (`Rule`) and its stock: one or three cards a tap, and a recycle when it is empty.
class ReplayTable {
 public:
  enum class Step {
    TapStock,
    /// A draw of three from a stock of one or two turns them up one by one, each with a record of its own: the
    /// records after the first were played by the first's tap.
    AlreadyDrawn,
    MoveCards,
  };

  explicit ReplayTable(const CardList& deal);

  /// Throws `Error` naming the mismatch, and leaves this table as it was, when the record does not fit it.
  Step Play(const RecordedMove& move);

  bool Matches(const Board& board, const CardList& stock, const CardList& waste) const;

  const Board& GetBoard() const { return _board; }
  const CardList& Stock() const { return _stock; }
  const CardList& Waste() const { return _waste; }

 private:
  Step Draw(const RecordedMove& move);
  CardList TakeFromStock(GameData::eModeDraw mode);
  void CheckMove(const RecordedMove& move) const;
  void Move(const RecordedMove& move);

  Board _board;
  /// The last card of each is its top.
  CardList _stock;
  CardList _waste;
  /// What the last tap turned up beyond the cards its record names.
  CardList _drawnAhead;
};

/// True for the records of a tap on the stock.
bool IsStockDraw(const RecordedMove& move);
/// The cards' display strings, joined with ",".
QString DescribeCards(const CardList& cards);
