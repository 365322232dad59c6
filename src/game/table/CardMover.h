// Shows the player's moves: the run that follows the pointer, its flight or return, the turn of a card, and undo.
#pragma once

#include "engine/motion/Tween.h"
#include "framework/lifetime/SingleInstance.h"
#include "game/table/RecordedMove.h"

class CardMover : public SingleInstance<CardMover> {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// The run that is held, from its bottom card up.
  const CardList& Held() const { return Result; }
  /// True from a release or an undo until its cards have landed.
  bool IsLanding() const { return _landing.IsActive(); }

  void PickUp(const CardList& run) { Result = run; }
  /// Centres the run's bottom card on `position`, in front of all others.
  void DragCard(QPointF position) const;
  void MoveCardResultToColumn(int column, int start, std::optional<int> cardToTurn);
  /// Snaps a refused run back.
  void ReturnRun();

  /// Turns a tableau card face up. The other cards stay free meanwhile, which keeps quick play fluent.
  void AnimationCard(int value);
  void Undo(const RecordedMove& move, std::optional<int> cardToCover);

  /// Forgets the held run and what was to follow a landing.
  void Reset();

 private:
  CardList Drop();
  void FinishMove(std::optional<int> cardToTurn);

  CardList Result;
  Tween _landing;
};
