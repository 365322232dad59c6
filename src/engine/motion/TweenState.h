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
  bool IsPlaying() const { return IsActive() && !isPaused && !isAtEnd; }
  double Duration() const;
  void Insert(double at, std::shared_ptr<TweenState> step);
  /// Plays on until `time` after its start. True when that brought it to its end.
  bool PlayTo(double time);
  void Kill(Tween::Ending ending);
  /// Killed with `OnComplete`, or kept at its end.
  void End();
  /// Back to the beginning of its delay.
  void Restart(bool paused);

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
  bool isPaused = false;
  bool isKeptAfterEnd = false;
  /// Its delay is over, so it has changed what it drives.
  bool hasBegun = false;
  /// Kept at its end, with `onComplete` called.
  bool hasCompleted = false;

 private:
  void PlayLoopTo(double time);
  void Rewind();
  /// Last part first, so that each value ends where the first part to drive it began.
  void PutBack();
};
