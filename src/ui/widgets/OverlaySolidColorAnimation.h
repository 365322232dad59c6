// When a delta progress bar becomes full, an overlay over its fills fades to a solid colour, the divider goes and the
// bar says that it is full.
#pragma once

#include <QColor>
#include <QEasingCurve>

#include "ui/controls/FilledImage.h"
#include "ui/widgets/IFillAnimation.h"

class OverlaySolidColorAnimation : public IFillAnimation {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(FilledImage* overlayFill MEMBER overlayFill)
  Q_PROPERTY(QColor overlayInitialColor MEMBER overlayInitialColor)
  Q_PROPERTY(QColor overlayColor MEMBER overlayColor)
  Q_PROPERTY(double duration MEMBER duration)
  Q_PROPERTY(double hesitationDuration MEMBER hesitationDuration)
  /// A value of QML's `Easing`.
  Q_PROPERTY(int colorEase MEMBER colorEase)
  /// The fade waits for the growth.
  Q_PROPERTY(bool fadeStartsAfterDeltaFill MEMBER fadeStartsAfterDeltaFill)

 public:
  explicit OverlaySolidColorAnimation(QObject* parent = nullptr) : IFillAnimation(parent) {}

  QPointer<FilledImage> overlayFill;
  QColor overlayInitialColor = Qt::transparent;
  QColor overlayColor = Qt::white;
  double duration = 1;
  double hesitationDuration = 0.5;
  int colorEase = QEasingCurve::Linear;
  bool fadeStartsAfterDeltaFill = false;

  void Setup(DeltaProgressBar* owner) override;
  void SetProgress(double previousProgressClamped, double newProgressClamped) override;
  void BuildSequence(const Tween& sequence, const FillTweenParams& tweenParams, double previousProgressClamped,
                     double newProgressClamped) override;

 private:
  QPointer<DeltaProgressBar> _owner;
};
