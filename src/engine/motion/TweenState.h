// The workings behind a `Tween` handle. A sequence is a tween that has steps in place of a value.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/motion/Tween.h"
#include "engine/time/Time.h"

struct TweenState {
  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  explicit TweenState(Owner tweenOwner) : owner(std::move(tweenOwner)) {}

  bool IsActive() const { return !isKilled && !owner.IsGone(); }
  double Duration() const;
  void Insert(double at, std::shared_ptr<TweenState> step);
  /// Plays on until `time` after its start. True when that brought it to its end.
  bool PlayTo(double time);
  void Kill(Tween::Ending ending);

  Owner owner;
  /// Takes the eased progress, from 0 to 1.
  std::function<void(double)> apply;
  std::vector<Step> steps;
  std::function<void()> onComplete;
  std::function<void()> onKill;
  QEasingCurve ease = QEasingCurve::OutQuad;
  TimeBase base = TimeBase::Scaled;
  const void* id = nullptr;
  /// Of one loop.
  double length = 0;
  double delay = 0;
  int loops = 1;
  bool isYoyo = false;

  double elapsed = 0;
  qint64 loop = 0;
  bool isStep = false;
  bool isAtEnd = false;
  bool isKilled = false;

 private:
  void PlayLoopTo(double time);
  void Rewind();
};
