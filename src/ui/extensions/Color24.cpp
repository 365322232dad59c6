/*
 * Blends colours channel by channel, and prints them with a pattern built at run time.
 */
#include "ui/extensions/Color24.h"

#include "engine/core/Text.h"

Color24 Color24::Lerp(Color24 a, Color24 b, float t) {
  const auto mix = [share = std::clamp(t, 0.0f, 1.0f)](float from, float to) {
    // Halfway from 0 to 255 is 127.5, stored as 127.
    return static_cast<quint8>(from + (to - from) * share);
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

QString Color24::ToString(std::string_view format) const {
  // Doubled braces come out single: "02X" builds "{:02X}".
  const std::string pattern = fmt::format("{{:{0}}}", format);
  const auto channel = [&](int value) { return fmt::format(fmt::runtime(pattern), value); };
  return Format("RGB({0}, {1}, {2})", channel(r), channel(g), channel(b));
}
