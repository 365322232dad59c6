// The base of effects that turn one factor from 0 to 1 into a visible change: a colour, a size, objects shown.
#pragma once

#include <QVariantList>

#include "engine/motion/AnimationCurve.h"
#include "engine/scene/Component.h"

/// Bind `normalizedFactor` in QML, or call `SetFactor`. Reading it gives the factor last applied, -1 before any.
class ChangeByFactor : public Component {
  Q_OBJECT
  Q_PROPERTY(bool useMinThreshold MEMBER useMinThreshold)
  Q_PROPERTY(double minThresholdValue MEMBER minThresholdValue)
  Q_PROPERTY(bool useMaxThreshold MEMBER useMaxThreshold)
  Q_PROPERTY(double maxThresholdValue MEMBER maxThresholdValue)
  Q_PROPERTY(bool useCurve MEMBER useCurve)
  /// Points `Qt.point(factor, mapped)`.
  Q_PROPERTY(QVariantList curve READ Curve WRITE SetCurve)
  Q_PROPERTY(double normalizedFactor READ NormalizedFactor WRITE SetFactor NOTIFY normalizedFactorChanged)

 public:
  static constexpr double kNeverSet = -1;

  bool useMinThreshold = false;
  double minThresholdValue = 0;
  bool useMaxThreshold = false;
  double maxThresholdValue = 0;
  bool useCurve = false;
  AnimationCurve curve;

  QVariantList Curve() const { return curve.ToPoints(); }
  void SetCurve(const QVariantList& points) { curve = AnimationCurve::FromPoints(points); }

  double NormalizedFactor() const { return _normalizedFactor; }
  /// Clamps, applies the thresholds and the curve, and hands on the result.
  Q_INVOKABLE void SetFactor(double normalizedFactor);
  /// What `SetFactor` hands on for `factor`.
  double Normalize(double factor) const;

 signals:
  void normalizedFactorChanged();

 protected:
  virtual void ApplyFactor(double normalizedFactor) = 0;

 private:
  double _normalizedFactor = kNeverSet;
};
