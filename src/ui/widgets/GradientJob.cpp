/*
 * Turns float colours into bytes and mixes byte colours, the step GradientJob runs per pixel when
 * there is alpha.
 */
#include "ui/widgets/GradientJob.h"

#include <cmath>

namespace {

constexpr float kFullChannel = 255;

quint8 ToByte(float channel) {
  // The default rounding mode rounds halves to even.
  return static_cast<quint8>(std::nearbyint(std::clamp(channel, 0.0F, 1.0F) * kFullChannel));
}

}  // namespace

Color32 Color32::From(const QVector4D& color) {
  return {ToByte(color.x()), ToByte(color.y()), ToByte(color.z()), ToByte(color.w())};
}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
  const auto mix = [share = std::clamp(t, 0.0F, 1.0F)](float from, float to) {
    // Halfway from 10 to 21 is 15.5, stored as 15; the clamped share keeps results within a byte.
    return static_cast<quint8>(from + (to - from) * share);
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}
