// A smooth curve through a list of points, walked at an even speed from its first point to its last.
#pragma once

#include <QList>
#include <QPointF>

class CatmullRomPath {
 public:
  /// Each stretch between two points is measured in `resolution` straight pieces, which decide how even the speed is.
  CatmullRomPath(QList<QPointF> points, int resolution);

  /// From the first point at 0 to the last at 1, by the distance along the curve.
  QPointF At(double progress) const;
  double Length() const { return _lengths.isEmpty() ? 0 : _lengths.last(); }

 private:
  /// On the stretch that begins at point `stretch`, `t` from 0 to 1.
  QPointF OnStretch(qsizetype stretch, double t) const;

  QList<QPointF> _points;
  int _resolution;
  /// The length of the curve up to each sample, a sample being one piece's end.
  QList<double> _lengths;
};
