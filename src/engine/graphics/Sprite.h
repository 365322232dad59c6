// A rectangle of a texture with its pivot and scale, as QML shows it.
#pragma once

#include "engine/graphics/Texture.h"

class Sprite {
  Q_GADGET
  Q_PROPERTY(QUrl url READ Url CONSTANT)
  Q_PROPERTY(QRectF rect READ Rect CONSTANT)
  Q_PROPERTY(QPointF pivot READ Pivot CONSTANT)

 public:
  Sprite() = default;
  /// `rect` in the texture's pixels; `pivot` as a fraction of it, from its bottom-left corner.
  Sprite(Texture texture, QRectF rect, QPointF pivot, float pixelsPerUnit);

  bool IsNull() const { return _texture.IsNull(); }
  explicit operator bool() const { return !IsNull(); }

  const Texture& GetTexture() const { return _texture; }
  QRectF Rect() const { return _rect; }
  QPointF Pivot() const { return _pivot; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  /// In world units.
  QSizeF Size() const;
  /// The texture's address, narrowed to the rectangle when it is not the whole.
  QUrl Url() const;

 private:
  Texture _texture;
  QRectF _rect;
  QPointF _pivot;
  float _pixelsPerUnit = 100;
};
