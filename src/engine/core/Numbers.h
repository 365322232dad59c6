// Small numeric rules that the whole app shares.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// The nearest integer; a half goes to its even neighbour.
inline double RoundHalfEven(double value) {
  return value - std::remainder(value, 1.0);
}

/// Equal to within single precision.
inline bool Approximately(float a, float b) {
  constexpr float kRelativeTolerance = 1e-6f;
  constexpr float kAbsoluteTolerance = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(b - a) < std::max(kRelativeTolerance * std::max(std::abs(a), std::abs(b)), kAbsoluteTolerance);
}
