/*
 * Measures a Catmull-Rom curve once, on construction, into a table of running lengths, which At
 * searches to turn a distance into a stretch and a position on it. The table has one entry for the
 * start and _resolution more for each stretch.
 */
#include "engine/motion/CatmullRomPath.h"

#include <QLineF>

#include <algorithm>

CatmullRomPath::CatmullRomPath(QList<QPointF> points, int resolution)
    : _points(std::move(points)), _resolution(std::max(resolution, 1)) {
  // The table stays empty here, and At returns before reading it.
  if (_points.size() < 2) return;
  QPointF previous = _points.first();
  double length = 0;
  _lengths.append(0);
  for (qsizetype stretch = 0; stretch + 1 < _points.size(); ++stretch) {
    for (int piece = 1; piece <= _resolution; ++piece) {
      const QPointF point = OnStretch(stretch, double(piece) / _resolution);
      length += QLineF(previous, point).length();
      _lengths.append(length);
      previous = point;
    }
  }
}

QPointF CatmullRomPath::OnStretch(qsizetype stretch, double t) const {
  // The ends are repeated, so that the curve starts and stops at the first and last points.
  const qsizetype last = _points.size() - 1;
  const QPointF p0 = _points[std::max<qsizetype>(stretch - 1, 0)];
  const QPointF p1 = _points[stretch];
  const QPointF p2 = _points[std::min(stretch + 1, last)];
  const QPointF p3 = _points[std::min(stretch + 2, last)];
  const double t2 = t * t;
  const double t3 = t2 * t;
  return 0.5 * ((2 * p1) + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

QPointF CatmullRomPath::At(double progress) const {
  if (_points.isEmpty()) return {};
  if (_points.size() == 1 || progress <= 0) return _points.first();
  if (progress >= 1) return _points.last();
  const double total = Length();
  // A path whose points all coincide has no length to walk; it is walked by its samples instead.
  const double wanted = total > 0 ? progress * total : 0;
  const auto after = std::ranges::upper_bound(_lengths, wanted);
  // Clamped so that sample - 1 and sample are both valid, even when rounding or a total of 0 takes
  // the search past the last entry.
  const qsizetype sample = std::clamp<qsizetype>(after - _lengths.begin(), 1, _lengths.size() - 1);
  const double start = _lengths[sample - 1];
  const double span = _lengths[sample] - start;
  const double withinPiece = span > 0 ? (wanted - start) / span : progress;
  const qsizetype stretch = (sample - 1) / _resolution;
  // With a resolution of 4, sample 6 is the second piece of stretch 1, and halfway along it t is
  // (1 + 0.5) / 4 = 0.375.
  const double t = (double((sample - 1) % _resolution) + withinPiece) / _resolution;
  return OnStretch(stretch, t);
}
