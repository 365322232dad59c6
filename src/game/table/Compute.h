// The game's model and move resolver: it turns touches into moves, and keeps the records that undo them.
#pragma once

#include "framework/lifetime/SingleInstance.h"
#include "game/rules/Rule.h"
#include "game/table/RecordedMove.h"

/// The model changes at the release of a card; the views catch up afterwards. Positions are in world units.
class Compute : public SingleInstance<Compute> {
  Q_OBJECT
  QML_ELEMENT

 public:
  const Board& GetBoard() const { return _board; }
  const QList<RecordedMove>& UndoRecords() const { return _undo; }
  /// The result of the last `HandleCheckHint`.
  const QList<Hint>& Hints() const { return _hint; }
  bool IsDragging() const { return _pickUp.has_value(); }

  /// Starts a game on that board, forgetting the last one.
  void InitData(const Board& board);

  /// `position` is the card's for touch and release, and the pointer's for the drag.
  void HandleOnTouch(int column, int index, int value, QPointF position);
  void HandleOnDrag(QPointF position);
  void HandleEndDrag(QPointF position);
  /// Puts a held run back, when something else takes the pointer.
  void CancelDrag();

  /// Records a draw or a recycle.
  void AddUndo(int index, const CardList& cards);
  void Undo();

  int GetNumHints() const;
  void HandleCheckHint();

  bool CheckAutoWin() const { return Rule::IsAllFaceUp(_board); }
  /// For the automatic finish: empties the tableau and completes the foundations.
  void ClearNumberColumns();

 private:
  struct PickUp {
    int column;
    int index;
    CardList run;
    QList<int> destinations;
    QPointF origin;
    int columnUnderPointer;
  };

  std::optional<int> DestinationOf(const PickUp& pickUp, QPointF position) const;
  void Move(const PickUp& pickUp, int destination);
  std::optional<int> IsFlipCard();
  void CheckWin() const;

  Board _board;
  QList<Hint> _hint;
  QList<RecordedMove> _undo;
  std::optional<PickUp> _pickUp;
  double _touchStartTime = 0;
  bool _isFirstTouch = true;
};
