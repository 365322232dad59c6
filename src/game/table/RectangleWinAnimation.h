// The cards fly one by one into four piles around the centre, a suit each; then the piles make a quarter turn.
#pragma once

#include "engine/core/Event.h"
#include "game/table/Card.h"

class RectangleWinAnimation : public QObject {
 public:
  /// Raised once for each run, whether it ends or is stopped.
  static inline Event<> OnAnimationFinished;

  bool IsPlaying() const { return _isPlaying; }

  /// `cards` is indexed by value.
  void Play(const QList<Card*>& cards);
  /// Flights that have started still land.
  void StopAnimation();

 private:
  void DrawRectangle(int step);
  void MoveRect();
  /// Clockwise from the top.
  QPointF Anchor(int pile) const;

  QList<Card*> _cards;
  double _radius = 0;
  bool _isPlaying = false;
};
