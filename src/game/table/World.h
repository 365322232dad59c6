// The table's space: 100 pixels to a unit, the origin in the centre, y upwards, and a smaller z in front.
#pragma once

#include <QQuickItem>

/// The only place that converts. Items in the world are children of one item that sits at its origin.
namespace World {

inline constexpr double kPixelsPerUnit = 100;

struct Position {
  QPointF xy;
  double z = 0;

  Position operator+(const Position& other) const { return {xy + other.xy, z + other.z}; }
  Position operator-(const Position& other) const { return {xy - other.xy, z - other.z}; }
  Position operator*(double factor) const { return {xy * factor, z * factor}; }
};

inline QPointF FromPixels(QPointF pixels) {
  return QPointF(pixels.x(), -pixels.y()) / kPixelsPerUnit;
}
inline QPointF ToPixels(QPointF point) {
  return QPointF(point.x(), -point.y()) * kPixelsPerUnit;
}

/// Puts the item's centre there.
inline void Place(QQuickItem& item, const Position& position) {
  item.setPosition(ToPixels(position.xy) - item.boundingRect().center());
  item.setZ(-position.z);
}

inline void Resize(QQuickItem& item, double width, double height) {
  item.setSize(QSizeF(width, height) * kPixelsPerUnit);
}

}  // namespace World
