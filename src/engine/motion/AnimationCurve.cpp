/*
 * Keeps its keys sorted by time and evaluates between two of them with a cubic whose slopes come
 * from the neighbouring keys. Evaluate relies on the order that the constructor sets up.
 */
#include "engine/motion/AnimationCurve.h"

#include <algorithm>

AnimationCurve::AnimationCurve(QList<Key> keys) : _keys(std::move(keys)) {
  std::ranges::sort(_keys, {}, &Key::time);
}

AnimationCurve AnimationCurve::Constant(double value, double from, double to) {
  return AnimationCurve({{from, value}, {to, value}});
}

AnimationCurve AnimationCurve::FromPoints(const QVariantList& points) {
  QList<Key> keys;
  for (const QVariant& point : points) {
    const QPointF key = point.toPointF();
    keys.append({key.x(), key.y()});
  }
  return AnimationCurve(std::move(keys));
}

double AnimationCurve::Evaluate(double time) const {
  if (_keys.isEmpty()) return 0;
  if (time <= _keys.first().time) return _keys.first().value;
  if (time >= _keys.last().time) return _keys.last().value;
  // A time that falls on a key belongs to the stretch after it: with keys at 0, 1 and 3, time 1
  // gives next = 2.
  const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  const qsizetype next = after - _keys.begin();
  const Key& from = _keys[next - 1];
  const Key& to = _keys[next];
  const double span = to.time - from.time;
  if (span <= 0) return to.value;
  // Cubic Hermite between the two keys.
  const double t = (time - from.time) / span;
  const double t2 = t * t;
  const double t3 = t2 * t;
  // Slopes are per unit of time while t runs from 0 to 1, so span converts them.
  return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * span * SlopeAt(next - 1) +
         (-2 * t3 + 3 * t2) * to.value + (t3 - t2) * span * SlopeAt(next);
}

QVariantList AnimationCurve::ToPoints() const {
  QVariantList points;
  for (const Key& key : _keys) points << QPointF(key.time, key.value);
  return points;
}

// At an end the key stands in for its missing neighbour: keys (0, 0), (1, 2) and (2, 2) have
// slopes 2, 1 and 0.
double AnimationCurve::SlopeAt(qsizetype index) const {
  const Key& before = _keys[std::max<qsizetype>(index - 1, 0)];
  const Key& after = _keys[std::min(index + 1, _keys.size() - 1)];
  const double span = after.time - before.time;
  return span > 0 ? (after.value - before.value) / span : 0;
}
