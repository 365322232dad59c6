#include "ui/widgets/RawImageUvScroller.h"

#include <QQuickWindow>

#include "engine/core/Console.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace {

/// How many of the screen's pixels one of the item's units spans, along each axis.
QPointF DevicePixelsPerUnit(const QQuickItem& item) {
  const QTransform toWindow = item.itemTransform(nullptr, nullptr);
  const double ratio = item.window() ? item.window()->effectiveDevicePixelRatio() : 1;
  return {std::abs(toWindow.m11()) * ratio, std::abs(toWindow.m22()) * ratio};
}

/// To the nearest whole pixel of the screen.
double Snapped(double position, double pixelsPerUnit) {
  return pixelsPerUnit > 0 ? std::round(position * pixelsPerUnit) / pixelsPerUnit : position;
}

}  // namespace

double RawImageUvScroller::Wrap(double position, double size) {
  if (size <= 0) return 0;
  return std::clamp(position - std::floor(position / size) * size, 0.0, size);
}

void RawImageUvScroller::SetUvRect(const QRectF& uvRect) {
  _uvRect = uvRect;
  Place();
}

void RawImageUvScroller::OnEnable() {
  if (_textureToScroll.isEmpty()) {
    Console::Error("RawImageUvScroller: textureToScroll is null, can't scroll UVs");
    return SetEnabled(false);
  }
  if (!_target) {
    Console::Error("RawImageUvScroller: target is null, can't scroll UVs");
    return SetEnabled(false);
  }
  PrepareTexture();
}

void RawImageUvScroller::PrepareTexture() {
  if (_copy) return;
  _copy = Resources::Instantiate(Resources::LoadTemplate(kTileTemplate), _target, [this](QQuickItem& copy) {
    copy.setObjectName(_target->objectName() + " (scrolling copy)");
    copy.setProperty("source", _textureToScroll);
  });
  // The copy takes the picture's place, rather than covering it.
  ShowOnTarget({});
  Place();
}

void RawImageUvScroller::OnUpdate() {
  const double seconds = Time::Delta(_useUnscaledTime ? TimeBase::Unscaled : TimeBase::Scaled);
  const QPointF moved = _uvRect.topLeft() + _scrollSpeed * seconds;
  _uvRect.moveTopLeft({Wrap(moved.x(), _uvRect.width()), Wrap(moved.y(), _uvRect.height())});
  Place();
}

void RawImageUvScroller::Place() {
  if (!_copy || !_target || _uvRect.width() <= 0 || _uvRect.height() <= 0) return;
  const QSizeF tile(_target->width() / _uvRect.width(), _target->height() / _uvRect.height());
  _copy->setProperty("tileSize", tile);
  // A picture a frame would mostly show the copy a fraction of a pixel from the last one: by whole pixels it changes
  // only as often as the scroll's speed in pixels, and never stands more than half a pixel from where it should be.
  const QPointF pixels = DevicePixelsPerUnit(*_target);
  const QSizeF pixel(pixels.x() > 0 ? 1 / pixels.x() : 0, pixels.y() > 0 ? 1 / pixels.y() : 0);
  // The tiles repeat, so a shift by the position's share of one tile shows what a shift by all of it would; one tile
  // more than is shown then leaves no gap, and a pixel more leaves none where a shift was rounded up.
  _copy->setProperty("coverSize", _target->size() + tile + pixel);
  const QPointF share(_uvRect.x() - std::floor(_uvRect.x()), _uvRect.y() - std::floor(_uvRect.y()));
  _copy->setPosition({Snapped(-share.x() * tile.width(), pixels.x()), Snapped(-share.y() * tile.height(), pixels.y())});
}

void RawImageUvScroller::ReleaseCopy() {
  if (!_copy) return;
  SceneObject::Destroy(_copy);
  _copy = nullptr;
  ShowOnTarget(_textureToScroll);
}

void RawImageUvScroller::ShowOnTarget(const QUrl& picture) {
  if (_target && _target->metaObject()->indexOfProperty("source") >= 0) _target->setProperty("source", picture);
}

#include "moc_RawImageUvScroller.cpp"
