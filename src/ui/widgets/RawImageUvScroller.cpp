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
  // The tiles repeat, so a shift by the position's share of one tile shows what a shift by all of it would; one tile
  // more than is shown then leaves no gap.
  _copy->setProperty("coverSize", _target->size() + tile);
  const QPointF share(_uvRect.x() - std::floor(_uvRect.x()), _uvRect.y() - std::floor(_uvRect.y()));
  _copy->setPosition({-share.x() * tile.width(), -share.y() * tile.height()});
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
