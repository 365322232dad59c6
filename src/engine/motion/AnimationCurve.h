// A value over time given by keys: smooth between them, level before the first and after the last.
#pragma once

#include <QList>
#include <QPointF>
#include <QVariantList>

/// Each key's slope is that of the line through its neighbours, or to its one neighbour at an end, so that two keys
/// make a straight line. A curve without keys is 0 everywhere.
class AnimationCurve {
 public:
  struct Key {
    double time;
    double value;
  };

  AnimationCurve() = default;
  /// In any order.
  explicit AnimationCurve(QList<Key> keys);
  static AnimationCurve Constant(double value, double from = 0, double to = 1);
  /// From QML's points, `Qt.point(time, value)`.
  static AnimationCurve FromPoints(const QVariantList& points);

  double Evaluate(double time) const;
  QVariantList ToPoints() const;

 private:
  double SlopeAt(qsizetype index) const;

  QList<Key> _keys;
};
