// Small rules for numbers, rectangles and vectors.
#pragma once

#include <QRectF>
#include <QVector3D>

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

}  // namespace RectExtensions

namespace VectorExtensions {

inline bool Approximately(QVector3D a, QVector3D b) {
  return ::Approximately(a.x(), b.x()) && ::Approximately(a.y(), b.y()) && ::Approximately(a.z(), b.z());
}

}  // namespace VectorExtensions
