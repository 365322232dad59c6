#include "ui/widgets/RawImageUvScroller.h"

#include "engine/core/Console.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

double RawImageUvScroller::Wrap(double position, double size) {
  if (size <= 0) return 0;
  return std::clamp(position - std::floor(position / size) * size, 0.0, size);
}

void RawImageUvScroller::SetUvRect(const QRectF& uvRect) {
  _uvRect = uvRect;
  Place();
}

void RawImageUvScroller::OnEnable() {
  if (_textureToScroll.isEmpty() || !_target) {
    Console::Error("RawImageUvScroller: textureToScroll is null, can't scroll UVs");
    return SetEnabled(false);
  }
  PrepareTexture();
}

void RawImageUvScroller::PrepareTexture() {
  if (_copy) return;
  if (!_tiled) {
    _tiled = std::make_unique<QQmlComponent>(qmlEngine(_target));
    _tiled->setData("import QtQuick\nImage { fillMode: Image.Tile; smooth: true }", QUrl("qrc:/RawImageUvScroller"));
  }
  _copy = Resources::Instantiate(_tiled.get(), _target, [this](QQuickItem& copy) {
    copy.setObjectName(_target->objectName() + " (scrolling copy)");
    copy.setProperty("source", _textureToScroll);
  });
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
  _copy->setProperty("sourceSize", tile.toSize());
  // One tile more than is shown, so that a shift by up to a tile leaves no gap.
  _copy->setSize(_target->size() + tile);
  _copy->setPosition({-_uvRect.x() * tile.width(), -_uvRect.y() * tile.height()});
}

void RawImageUvScroller::ReleaseCopy() {
  if (_copy) SceneObject::Destroy(_copy);
  _copy = nullptr;
}

#include "moc_RawImageUvScroller.cpp"
