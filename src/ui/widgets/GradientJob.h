// The data of one gradient texture in the making: the samples of each axis, and the pixels that mix them.
#pragma once

#include <QVector4D>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/extensions/Color24.h"

/// Four bytes, red first, so that an array of them is the pixel buffer of an RGBA image.
struct Color32 {
  quint8 r = 0;
  quint8 g = 0;
  quint8 b = 0;
  quint8 a = 0;

  /// Each channel clamped to 0..1, scaled to 255 and rounded half to even.
  static Color32 From(const QVector4D& color);
  /// `t` is kept between 0 and 1, and each channel, alpha too, is truncated.
  static Color32 Lerp(Color32 a, Color32 b, float t);
  Color24 ToColor24() const { return {r, g, b}; }

  bool operator==(const Color32&) const = default;
};

static_assert(sizeof(Color32) == 4 && std::is_standard_layout_v<Color32>);

/// Rows run from the bottom, each `RowLength` long: the gradient's width, or the next multiple of 4 of it when the
/// texture is padded, whose extra pixels stay zero.
template <class Pixel>
struct GradientJob {
  int TextureWidth = 0;
  int TextureHeight = 0;
  int RowLength = 0;
  int RowCount = 0;
  float GradientMixFactor = 0;
  std::vector<Pixel> HorizontalGradient;
  std::vector<Pixel> VerticalGradient;
  std::vector<Pixel> Pixels;

  /// The per-pixel work of both axes: each pixel mixes its column's horizontal sample with its row's vertical one.
  void Execute() {
    // Not a number counts as 0, so that no NaN is cast to a byte.
    const float t = std::isnan(GradientMixFactor) ? 0 : std::clamp(GradientMixFactor, 0.0F, 1.0F);
    for (int y = 0; y < TextureHeight; ++y) {
      Pixel* row = Pixels.data() + static_cast<std::ptrdiff_t>(y) * RowLength;
      for (int x = 0; x < TextureWidth; ++x) row[x] = Pixel::Lerp(HorizontalGradient[x], VerticalGradient[y], t);
    }
  }
};

using GradientJob32 = GradientJob<Color32>;
using GradientJob24 = GradientJob<Color24>;
