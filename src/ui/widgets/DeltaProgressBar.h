// A bar that shows a previous progress and what was gained since: the previous part in one colour, the gained part
// growing in another, a divider at the boundary, and an effect once the bar is full.
#pragma once

#include "engine/scene/Component.h"
#include "ui/controls/FilledImage.h"
#include "ui/widgets/IFillAnimation.h"

/// How the gained part grows and what happens at full are its two animations. Without the one a change needs, the bar
/// logs an error and shows the change's end at once, with its events, so that whoever waits for them goes on.
class DeltaProgressBar : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor previousProgressColor MEMBER previousProgressColor)
  Q_PROPERTY(QColor updatedProgressColor MEMBER updatedProgressColor)
  Q_PROPERTY(bool showDivider MEMBER showDivider)
  Q_PROPERTY(bool useUnscaledTime MEMBER useUnscaledTime)
  Q_PROPERTY(IFillAnimation* completedAnimation MEMBER completedAnimation)
  Q_PROPERTY(IFillAnimation* deltaFillAnimation MEMBER deltaFillAnimation)
  Q_PROPERTY(FilledImage* previousProgressFill MEMBER previousProgressFill)
  Q_PROPERTY(FilledImage* updatedProgressFill MEMBER updatedProgressFill)
  Q_PROPERTY(QQuickItem* divider MEMBER divider)

 public:
  using IFillAnimation = ::IFillAnimation;

  QColor previousProgressColor = Qt::white;
  QColor updatedProgressColor = QColor::fromRgbF(1, 0.92156863f, 0.015686275f, 1);
  bool showDivider = true;
  bool useUnscaledTime = false;
  QPointer<IFillAnimation> completedAnimation;
  QPointer<IFillAnimation> deltaFillAnimation;
  QPointer<FilledImage> previousProgressFill;
  QPointer<FilledImage> updatedProgressFill;
  QPointer<QQuickItem> divider;

  /// A previous progress above the new one counts as the new one. `invokeEvents` is not read: the animations raise
  /// their events whether the change is animated or instant.
  Q_INVOKABLE void SetProgress(double previousProgress, double updatedProgress, bool instant, bool invokeEvents);
  /// True when there is a change to pause or to play on.
  Q_INVOKABLE bool Pause();
  Q_INVOKABLE bool Resume();
  /// Until the next change.
  Q_INVOKABLE void OverrideFillColors(const QColor& currentProgress, const QColor& newProgress);

  void SetPreviousProgressFillAmount(double amount);
  void SetUpdatedProgressFillAmount(double amount);
  void SetDividerVisible(bool isVisible);
  /// For the animations.
  void RaiseFinishedChanging(double progress) { emit finishedChanging(progress); }
  void RaiseFilled() { emit filled(); }

  Q_INVOKABLE void ResetColors() { SetHalfInstant(); }
  Q_INVOKABLE void SetHalfInstant() { SetProgress(0.25, 0.5, true, false); }
  Q_INVOKABLE void SetZero() { SetProgress(0, 0, true, false); }
  Q_INVOKABLE void SetZeroAndHalf() { SetProgress(0, 0.5, false, false); }
  Q_INVOKABLE void SetOneThirdAndTwoThirds() { SetProgress(0.33, 0.66, false, false); }
  Q_INVOKABLE void SetFull() { SetProgress(0.5, 1, false, false); }

 signals:
  /// Raised by the growth with the new progress.
  void finishedChanging(double progress);
  /// Raised by the effect at full, at its end.
  void filled();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetUpIfNeeded();
  void BuildSequence(double previous, double updated);
  void ShowEndWithoutAnimation(double updated);
  void PlaceDivider();

  bool _initialized = false;
  Tween _sequence;
  /// Tells the sequence that a completion is about from any that replaced it in the meantime.
  quint64 _sequenceSerial = 0;
};
