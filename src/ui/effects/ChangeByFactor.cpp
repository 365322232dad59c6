#include "ui/effects/ChangeByFactor.h"

#include <algorithm>
#include <cmath>

namespace {

/// Not a number counts as nothing, so that no NaN reaches a colour or a size.
double Clamp01(double value) {
  return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

}  // namespace

double ChangeByFactor::Normalize(double factor) const {
  double f = Clamp01(factor);
  if (useMinThreshold && f < minThresholdValue) f = 0;
  if (useMaxThreshold && f > maxThresholdValue) f = 1;
  if (useCurve) f = Clamp01(curve.Evaluate(f));
  return f;
}

void ChangeByFactor::SetFactor(double normalizedFactor) {
  const double f = Normalize(normalizedFactor);
  if (std::exchange(_normalizedFactor, f) != f) emit normalizedFactorChanged();
  ApplyFactor(f);
}

#include "moc_ChangeByFactor.cpp"
