/*
 * Holds the board and resolves a touch into a move: the touch fixes the run and its possible
 * destinations, the drag tracks the column under the pointer, and the release picks one
 * destination or sends the run back. `Move` records the step, changes `_board` at once and only
 * then starts the flight. `Undo` takes the latest record and reverses those changes. The waste is
 * not part of `_board`; `DrawCard` keeps it, so steps that involve it are passed on there.
 */
#include "game/table/Compute.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/time/Time.h"
#include "game/screen/PlayGameController.h"
#include "game/table/CardMover.h"
#include "game/table/Config.h"
#include "game/table/DrawCard.h"
#include "game/table/HintDisplay.h"
#include "game/table/Table.h"
#include "game/table/Timings.h"

void Compute::InitData(const Board& board) {
  _board = board;
  _hint.clear();
  _undo.clear();
  _pickUp.reset();
  _isFirstTouch = true;
}

void Compute::HandleOnTouch(int column, int index, int value, QPointF position) {
  if (std::exchange(_isFirstTouch, false)) PlayGameController::Instance()->StartTimeCount();
  _touchStartTime = Time::Now();
  // A run is already held; a further touch must not replace it, or the first run would never be
  // released.
  if (_pickUp) return;

  HintDisplay::Instance()->HideHint();
  _hint.clear();
  if (!Rule::CheckInColumn(_board, index, column)) return;
  const CardList run = Column::IsDrawStack(column) ? CardList{value} : _board.RunAt(column, index);
  // Destinations are worked out once, here; the board does not change while the run is held. The
  // run's own column stands for "over no other column".
  _pickUp = PickUp{column, index, run, Rule::CheckAllColumn(_board, run), position, column};
  CardMover::Instance()->PickUp(run);
}

void Compute::HandleOnDrag(QPointF position) {
  if (!_pickUp) return;
  CardMover::Instance()->DragCard(position);
  // Areas of neighbouring columns overlap, so the order of the search decides, and foundations win
  // over the tableau.
  const auto* const found = std::ranges::find_if(Column::kFoundationsFirst, [&](int column) {
    return column != _pickUp->column && GameData::CheckPosition(position, column);
  });
  _pickUp->columnUnderPointer = found == Column::kFoundationsFirst.end() ? _pickUp->column : *found;
}

void Compute::HandleEndDrag(QPointF position) {
  if (!_pickUp) return;
  const auto destination = DestinationOf(*_pickUp, position);
  if (!destination) return CancelDrag();
  const PickUp pickUp = std::move(*_pickUp);
  // The hold ends before the move runs, so `IsDragging` is already false for whatever the move
  // calls.
  _pickUp.reset();
  Move(pickUp, *destination);
}

void Compute::CancelDrag() {
  if (std::exchange(_pickUp, std::nullopt)) CardMover::Instance()->ReturnRun();
}

void Compute::AddUndo(int index, const CardList& cards) {
  _undo << RecordedMove{index, Column::kDrawRecord, Column::kDrawRecord, cards};
}

void Compute::Undo() {
  if (_undo.isEmpty()) return;
  PlayGameController::Instance()->CountMove();
  HintDisplay::Instance()->HideHint();

  const RecordedMove move = _undo.takeLast();
  if (move.ColumnDes != Column::kDrawRecord) {
    // The moved cards are the last ones of their destination, so cutting off the run's length
    // removes just them: 6 cards less a run of 2 leaves 4.
    _board.columns[move.ColumnDes].resize(_board.Size(move.ColumnDes) - move.ListCard.size());
  }
  if (Column::IsDrawStack(move.Column)) return DrawCard::Instance()->Undo(move);

  std::optional<int> cardToCover;
  // This must come before the run is put back, while the card that the move uncovered is still the
  // last of its column.
  if (move.IsFlip) {
    cardToCover = _board.columns[move.Column].last();
    ++_board.cardFlip[move.Column];
  }
  _board.columns[move.Column] << move.ListCard;
  CardMover::Instance()->Undo(move, cardToCover);
}

int Compute::GetNumHints() const {
  const auto count = Rule::FindHints(_board, DrawCard::Instance()->Waste()).size();
  Console::Log(Format("numHints: {0}", count));
  return static_cast<int>(count);
}

void Compute::HandleCheckHint() {
  HintDisplay::Instance()->HideHint();
  _hint = Rule::FindHints(_board, DrawCard::Instance()->Waste());
  HintDisplay::Instance()->HandleShowHint(_hint);
}

void Compute::ClearNumberColumns() {
  // Read before the board is emptied, since the suits' places come from the cards lying there.
  const auto foundations = Rule::FoundationsBySuit(_board);
  _board = {};
  // Values are added in ascending order, so each foundation receives its suit's cards that way
  // too.
  for (int value = 0; value < CardValue::kCount; ++value) _board.columns[foundations[CardValue::Suit(value)]] << value;
  _undo.clear();
}

std::optional<int> Compute::DestinationOf(const PickUp& pickUp, QPointF position) const {
  if (pickUp.destinations.isEmpty()) return std::nullopt;
  const auto isAlignedWith = [&](QPointF place) {
    return std::abs(position.x() - place.x()) < GameData::CARD_WIDTH / 2;
  };

  // Only sideways distance counts. With cards 2 units wide, a release 0.8 beside the origin has
  // not moved, however far up or down it is, and one 1.2 beside it has.
  const bool hasMoved = !isAlignedWith(pickUp.origin);
  const bool isTap = !hasMoved && Time::Now() - _touchStartTime < Timings::kTAP_TIME_THRESHOLD;
  if (isTap) return pickUp.destinations.first();
  if (pickUp.destinations.contains(pickUp.columnUnderPointer)) return pickUp.columnUnderPointer;

  // Dropped in line with any destination, it goes where a tap would have sent it.
  const bool isAlignedDrop =
      hasMoved && std::ranges::any_of(pickUp.destinations, isAlignedWith, GameData::GetPositionColumn);
  return isAlignedDrop ? std::optional(pickUp.destinations.first()) : std::nullopt;
}

void Compute::Move(const PickUp& pickUp, int destination) {
  // Recorded before the board changes: the flag tells whether the card just below the run is face
  // down, and so whether undo has to cover it again.
  _undo << RecordedMove{pickUp.index, pickUp.column, destination, pickUp.run,
                        _board.IsFaceDown(pickUp.column, pickUp.index - 1)};
  if (Column::IsDrawStack(pickUp.column)) {
    DrawCard::Instance()->RemoveCard(pickUp.run.first());
  } else {
    _board.columns[pickUp.column].resize(pickUp.index);
  }
  // Taken before the run is added: on a column of 4, a run of two gets the indices 4 and 5.
  const int start = _board.Size(destination);
  _board.columns[destination] << pickUp.run;

  const auto cardToTurn = IsFlipCard();
  CardMover::Instance()->MoveCardResultToColumn(destination, start, cardToTurn);
  PlayGameController::Instance()->CountMove();
  if (cardToTurn && CheckAutoWin()) PlayGameController::Instance()->ShowAutoWin();
  CheckWin();
  Table::Instance()->HasLost();
}

/// Counts the face-down card that a move left on top as face up, and returns it.
std::optional<int> Compute::IsFlipCard() {
  // Changes the count, so it must run just once per move. A move takes cards from one column at
  // most, which is why the first match ends the search.
  for (const int column : Column::kTableau) {
    if (!_board.IsFaceDown(column, _board.Size(column) - 1)) continue;
    --_board.cardFlip[column];
    return _board.columns[column].last();
  }
  return std::nullopt;
}

void Compute::CheckWin() const {
  if (!Rule::IsWon(_board) && !Config::IsTestWinGame) return;
  PlayGameController::Instance()->ShowWin();
  Table::Instance()->BlockAllCard();
}

#include "moc_Compute.cpp"
