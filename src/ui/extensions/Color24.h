// A colour of exactly three bytes, so that an array of them is the pixel buffer of an RGB image.
#pragma once

#include <QColor>
#include <QHashFunctions>

#include <string_view>

struct Color24 {
  quint8 r = 0;
  quint8 g = 0;
  quint8 b = 0;

  /// `t` is kept between 0 and 1, and each channel is truncated.
  static Color24 Lerp(Color24 a, Color24 b, float t);

  /// "RGB(255, 0, 16)". `format` applies to each channel, as after the colon of a placeholder: "02X".
  QString ToString(std::string_view format = {}) const;

  bool operator==(const Color24&) const = default;
  /// Alpha is ignored.
  bool operator==(const QColor& other) const { return r == other.red() && g == other.green() && b == other.blue(); }

  friend size_t qHash(Color24 color, size_t seed = 0) { return qHash(color.r << 16 | color.g << 8 | color.b, seed); }
};

static_assert(sizeof(Color24) == 3 && std::is_standard_layout_v<Color24>);
