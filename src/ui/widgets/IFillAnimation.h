// One part of how a delta progress bar shows a change: the growth of the gained part, or the effect when it is full.
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "engine/motion/Tween.h"

class DeltaProgressBar;

/// The tweens that a bar's change is made of share these.
struct FillTweenParams {
  const void* id = nullptr;
  bool isUnscaled = false;

  Tween Apply(const Tween& tween) const { return tween.Id(id).Unscaled(isUnscaled); }
};

/// Declared in QML as the bar's `deltaFillAnimation` or `completedAnimation`.
class IFillAnimation : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("choose a kind of fill animation")

 public:
  /// Once, with the bar, before any other call.
  virtual void Setup(DeltaProgressBar* owner) = 0;
  /// At each change, before the sequence is built. Both progresses are between 0 and 1, the first no greater.
  virtual void SetProgress(double previousProgressClamped, double newProgressClamped) = 0;
  /// Adds its tweens and callbacks to the bar's sequence.
  virtual void BuildSequence(const Tween& sequence, const FillTweenParams& tweenParams, double previousProgressClamped,
                             double newProgressClamped) = 0;

 protected:
  using QObject::QObject;
};
