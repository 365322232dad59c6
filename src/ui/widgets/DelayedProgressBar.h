// A bar with two fills: when the progress changes one fill jumps to it at once and the other follows after a short
// hesitation, so that the change shows for a moment as a band of the other colour.
#pragma once

#include <QEasingCurve>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "ui/controls/FilledImage.h"

class DelayedProgressBar : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double delayedFillDuration MEMBER delayedFillDuration)
  Q_PROPERTY(double hesitationDuration MEMBER hesitationDuration)
  /// A value of QML's `Easing`.
  Q_PROPERTY(int delayedFillEase MEMBER delayedFillEase)
  Q_PROPERTY(bool useUnscaledTime MEMBER useUnscaledTime)
  Q_PROPERTY(FilledImage* deltaFill MEMBER deltaFill)
  Q_PROPERTY(FilledImage* currentFill MEMBER currentFill)
  Q_PROPERTY(double progress READ Progress WRITE SetProgress)

 public:
  double delayedFillDuration = 1;
  double hesitationDuration = 0.5;
  int delayedFillEase = QEasingCurve::OutCubic;
  bool useUnscaledTime = false;
  QPointer<FilledImage> deltaFill;
  QPointer<FilledImage> currentFill;

  /// From 0 to 1.
  double Progress() const { return _currentProgress; }
  /// Animated with events; the same value again redraws at once, with events.
  void SetProgress(double progress);
  /// Nothing for a value about equal to the progress.
  Q_INVOKABLE void SetProgress(double progress, bool instant, bool invokeEvents);

  /// True when there was a change to pause or to play on.
  Q_INVOKABLE bool Pause();
  Q_INVOKABLE bool Resume();

  void SetDeltaFillColor(const QColor& color);
  void SetCurrentFillColor(const QColor& color);

  Q_INVOKABLE void SetEmpty() { SetProgress(0); }
  Q_INVOKABLE void SetHalf() { SetProgress(0.5); }
  Q_INVOKABLE void SetFull() { SetProgress(1); }

 signals:
  /// With the progress, once a change has been drawn to its end.
  void progressFinishedChanged(double progress);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyProgress(bool instant, bool invokeEvents);

  bool _initialized = false;
  double _currentProgress = -1;
  /// Made while the bar was inactive; it plays when the bar is enabled.
  Tween _pendingSequence;
  Tween _activeSequence;
};
