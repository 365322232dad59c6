// Small rules for numbers, rectangles and vectors.
#pragma once

#include <QRectF>
#include <QVector3D>

#include <algorithm>

#include "engine/core/Numbers.h"

namespace MathExtensions {

/// The nearest multiple that is no closer to zero than `value`. Zero itself gives `multipleOf`.
constexpr int GetNextMultipleOf(int value, int multipleOf) {
  if (multipleOf == 0) multipleOf = 1;
  if (value < 0) return -GetNextMultipleOf(-value, multipleOf);
  if (value == 0) return multipleOf;
  return value + (multipleOf - value % multipleOf) % multipleOf;
}

}  // namespace MathExtensions

namespace RectExtensions {

/// Truncates, where `QRectF::toRect` rounds.
constexpr QRect ToInt(const QRectF& rect) {
  return {static_cast<int>(rect.x()), static_cast<int>(rect.y()), static_cast<int>(rect.width()),
          static_cast<int>(rect.height())};
}

/// Clips `rect` by `by` as the views clip: the corner is moved into `by`, and a side is cut back only where it would
/// pass the far edge, the cut measured from the corner before it moved. So a rectangle sticking out before `by` keeps
/// its whole size.
constexpr QRectF ClipTo(const QRectF& rect, const QRectF& by) {
  const double right = by.x() + by.width();
  const double far = by.y() + by.height();
  const double x = std::min(std::max(rect.x(), by.x()), right);
  const double y = std::min(std::max(rect.y(), by.y()), far);
  const double width = x + rect.width() > right ? right - rect.x() : rect.width();
  const double height = y + rect.height() > far ? far - rect.y() : rect.height();
  return {x, y, width, height};
}

}  // namespace RectExtensions

namespace VectorExtensions {

inline bool Approximately(QVector3D a, QVector3D b) {
  return ::Approximately(a.x(), b.x()) && ::Approximately(a.y(), b.y()) && ::Approximately(a.z(), b.z());
}

}  // namespace VectorExtensions
