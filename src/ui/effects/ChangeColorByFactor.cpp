/*
 * Turns each factor it is handed into a colour between two end colours and writes it at once to
 * the graphic's `color` property.
 */
#include "ui/effects/ChangeColorByFactor.h"

#include <algorithm>

QColor ChangeColorByFactor::Blend(const QColor& from, const QColor& to, double f) {
  // Held to 0..1, so a factor of 1.3 gives the same colour as 1.
  const double t = std::clamp(f, 0.0, 1.0);
  const auto channel = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
  return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                          channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

void ChangeColorByFactor::ApplyFactor(double normalizedFactor) {
  if (targetGraphic) targetGraphic->setProperty("color", Blend(minColor, maxColor, normalizedFactor));
}

#include "moc_ChangeColorByFactor.cpp"
