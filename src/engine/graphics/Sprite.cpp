/*
 * Turns a texture's rectangle into a size in world units and an address that QML can load.
 */
#include "engine/graphics/Sprite.h"

Sprite::Sprite(Texture texture, QRectF rect, QPointF pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {}

QSizeF Sprite::Size() const {
  // A scale of zero or less gives Qt's invalid size, -1 by -1, rather than a division by zero.
  return _pixelsPerUnit > 0 ? _rect.size() / _pixelsPerUnit : QSizeF();
}

QUrl Sprite::Url() const {
  if (IsNull()) return {};
  const QRect whole(0, 0, _texture.Width(), _texture.Height());
  if (_rect.toRect() == whole) return _texture.Url();
  // Rows count from the top in the picture and from the bottom in the rectangle.
  const QRect area = _rect.toRect();
  // In a texture 100 high, a rectangle 20 high at y 10 starts at row 100 - 10 - 20 = 70.
  return {QString("%1/%2,%3,%4,%5")
              .arg(_texture.Url().toString())
              .arg(area.x())
              .arg(_texture.Height() - area.y() - area.height())
              .arg(area.width())
              .arg(area.height())};
}

#include "moc_Sprite.cpp"
