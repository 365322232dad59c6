/*
 * Keeps colour keys and alpha keys in two separate lists and mixes each on its own when a time is
 * evaluated. Every change of keys goes through `SetKeys`, which sorts both lists by time, and the
 * lookup relies on that order. QML sees the keys as lists of maps, which are converted on the way
 * in and out.
 */
#include "engine/graphics/ColorGradient.h"

#include <algorithm>

namespace {

/// Keys of the same time keep their order. A gradient has a handful of keys.
template <class Key>
void SortByTime(QList<Key>& keys) {
  QList<Key> sorted;
  for (const Key& key : keys) sorted.insert(std::ranges::upper_bound(sorted, key.time, {}, &Key::time), key);
  keys = std::move(sorted);
}

/// The value of the keys at `time`, mixed by `lerp` between the two around it in blended mode.
template <class Key, class Value, class Lerp>
Value ValueAt(const QList<Key>& keys, double time, ColorGradient::Mode mode, Value none, Value Key::* value,
              Lerp lerp) {
  if (keys.isEmpty()) return none;
  // The first key at or after `time`, so the one before it is strictly earlier. With keys at 0,
  // 0.5, 0.5 and 1, time 0.5 gives the first of the pair, while 0.6 mixes from the second towards
  // the last with a share of 0.1 / 0.5 = 0.2. Two keys at one time thus make a hard step.
  const auto after = std::ranges::find_if(keys, [time](const Key& key) { return key.time >= time; });
  if (after == keys.begin()) return keys.front().*value;
  if (after == keys.end()) return keys.back().*value;
  if (mode == ColorGradient::Mode::Fixed) return (*after).*value;
  const Key& before = *(after - 1);
  const double span = after->time - before.time;
  const double share = span > 0 ? (time - before.time) / span : 1;
  return lerp(before.*value, (*after).*value, share);
}

// The colour's own alpha is dropped, since opacity comes from the alpha keys alone.
QVector3D Rgb(const QColor& colour) {
  return {colour.redF(), colour.greenF(), colour.blueF()};
}

QVector3D MixRgb(const QVector3D& from, const QVector3D& to, double share) {
  return from + (to - from) * static_cast<float>(share);
}

double MixAlpha(double from, double to, double share) {
  return from + (to - from) * share;
}

}  // namespace

void ColorGradient::SetMode(Mode mode) {
  // Setting the same mode again sends no signal, whereas `SetKeys` sends one even for equal keys.
  if (std::exchange(_mode, mode) != mode) emit changed();
}

void ColorGradient::SetKeys(QList<ColorKey> colorKeys, QList<AlphaKey> alphaKeys) {
  SortByTime(colorKeys);
  SortByTime(alphaKeys);
  _colorKeys = std::move(colorKeys);
  _alphaKeys = std::move(alphaKeys);
  emit changed();
}

QVector4D ColorGradient::Evaluate(double time) const {
  const QVector3D rgb = ValueAt(_colorKeys, time, _mode, QVector3D(1, 1, 1), &ColorKey::rgb, MixRgb);
  return {rgb, static_cast<float>(ValueAt(_alphaKeys, time, _mode, 1.0, &AlphaKey::alpha, MixAlpha))};
}

QVariantList ColorGradient::ColorKeys() const {
  QVariantList keys;
  // The keys come back sorted by time, which may differ from the order they were set in.
  for (const auto& [time, rgb] : _colorKeys) {
    keys << QVariantMap{{"time", time}, {"color", QColor::fromRgbF(rgb.x(), rgb.y(), rgb.z())}};
  }
  return keys;
}

void ColorGradient::SetColorKeys(const QVariantList& keys) {
  QList<ColorKey> read;
  for (const QVariant& key : keys) {
    const QVariantMap fields = key.toMap();
    // A missing `time` reads as 0 and a missing `color` as black.
    read << ColorKey{fields.value("time").toDouble(), Rgb(fields.value("color").value<QColor>())};
  }
  SetKeys(std::move(read), _alphaKeys);
}

QVariantList ColorGradient::AlphaKeys() const {
  QVariantList keys;
  for (const auto& [time, alpha] : _alphaKeys) keys << QVariantMap{{"time", time}, {"alpha", alpha}};
  return keys;
}

void ColorGradient::SetAlphaKeys(const QVariantList& keys) {
  QList<AlphaKey> read;
  for (const QVariant& key : keys) {
    const QVariantMap fields = key.toMap();
    // A missing `alpha` reads as 0, which is fully transparent.
    read << AlphaKey{fields.value("time").toDouble(), fields.value("alpha").toDouble()};
  }
  SetKeys(_colorKeys, std::move(read));
}

#include "moc_ColorGradient.cpp"
