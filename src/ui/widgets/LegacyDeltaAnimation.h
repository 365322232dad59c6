// The gained part of a delta progress bar grows to the new progress after a hesitation, then tells the bar.
#pragma once

#include <QEasingCurve>

#include "ui/widgets/IFillAnimation.h"

class LegacyDeltaAnimation : public IFillAnimation {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double fillDuration MEMBER fillDuration)
  Q_PROPERTY(double hesitationDuration MEMBER hesitationDuration)
  /// A value of QML's `Easing`.
  Q_PROPERTY(int fillEase MEMBER fillEase)

 public:
  explicit LegacyDeltaAnimation(QObject* parent = nullptr) : IFillAnimation(parent) {}

  double fillDuration = 1;
  double hesitationDuration = 0.5;
  int fillEase = QEasingCurve::Linear;

  void Setup(DeltaProgressBar* owner) override { _owner = owner; }
  void SetProgress(double /*previousProgressClamped*/, double /*newProgressClamped*/) override {}
  void BuildSequence(const Tween& sequence, const FillTweenParams& tweenParams, double previousProgressClamped,
                     double newProgressClamped) override;

 private:
  QPointer<DeltaProgressBar> _owner;
};
