// What undo needs to know of a move, a draw or a recycle.
#pragma once

#include "game/rules/Board.h"
#include "game/table/GameData.h"

struct RecordedMove {
  /// The `Index` of a recycle, and the one entry of its `ListCard`.
  static constexpr int kRecycle = -1;

  /// Of the first moved card in its column, or in the stock.
  int Index = 0;
  int Column = 0;
  int ColumnDes = 0;
  CardList ListCard;
  /// The move uncovered a face-down card.
  bool IsFlip = false;
  GameData::eModeDraw DrawMode = GameData::MODEDRAW;
};
