// A light that sweeps across a UI element: its shine object slides along its local x, after a random delay, once or
// again every few seconds.
#pragma once

#include <QEasingCurve>
#include <QPointF>

#include "engine/scene/Component.h"

class Shine : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* shine MEMBER _shine)
  /// The length of one sweep in seconds.
  Q_PROPERTY(double speed MEMBER _speed)
  /// Where a sweep starts (x) and ends (y). The default pair asks for the old motion, which goes to `offset`.
  Q_PROPERTY(QPointF localXRange MEMBER _localXRange)
  Q_PROPERTY(double offset MEMBER _offset)
  Q_PROPERTY(double minDelay MEMBER _minDelay)
  Q_PROPERTY(double maxDelay MEMBER _maxDelay)
  /// Between the starts of two sweeps of a loop.
  Q_PROPERTY(double delayBetweenCycles MEMBER _delayBetweenCycles)
  /// A value of QML's `Easing`.
  Q_PROPERTY(int ease MEMBER _ease)
  Q_PROPERTY(bool shineTransformOnlyActiveDuringAnimation MEMBER _onlyActiveDuringAnimation)
  Q_PROPERTY(bool useUnscaledTime MEMBER _useUnscaledTime)
  Q_PROPERTY(bool isLooping MEMBER _isLooping)
  Q_PROPERTY(bool autoPlay MEMBER _autoPlay)

 public:
  static constexpr double kLegacyRangeEnd = -2000;

  /// A sweep that a cover hides holds where it is, and goes on once it shows again.
  Shine() { RestWhileCovered(); }

  /// One sweep, unless one is under way or sweeps are stopped.
  Q_INVOKABLE void Animate();
  /// Allows sweeps and starts the loop afresh; a shine has one loop at most, however often this is called.
  Q_INVOKABLE void PlayShine();
  /// A sweep under way finishes, and no other starts.
  Q_INVOKABLE void StopShine();

  bool IsSweeping() const { return _animationInProgress; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsLegacyMotion() const;
  void ResetPosition();
  void EndSweep();
  Routine SweepLoop();

  QPointer<QQuickItem> _shine;
  double _speed = 1;
  QPointF _localXRange{kLegacyRangeEnd, kLegacyRangeEnd};
  double _offset = 0;
  double _minDelay = 0;
  double _maxDelay = 0;
  double _delayBetweenCycles = 3;
  int _ease = QEasingCurve::Linear;
  bool _onlyActiveDuringAnimation = false;
  bool _useUnscaledTime = false;
  bool _isLooping = false;
  bool _autoPlay = false;

  bool _canPlay = true;
  bool _animationInProgress = false;
  RoutineHandle _loop;
};
