// Scrolls a picture endlessly across an item, as a window onto a texture whose UV rectangle keeps moving.
#pragma once

#include <QQmlComponent>
#include <QRectF>

#include "engine/scene/Component.h"

/// Qt's images have no wrap mode of their own, so the picture is always shown through a tiled copy that this
/// component makes inside `target` when it is enabled and removes when it is disabled. `target` should clip.
class RawImageUvScroller : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* target MEMBER _target)
  Q_PROPERTY(QUrl textureToScroll MEMBER _textureToScroll)
  /// In UV units a second: a whole tile is 1.
  Q_PROPERTY(QPointF scrollSpeed MEMBER _scrollSpeed)
  Q_PROPERTY(bool useUnscaledTime MEMBER _useUnscaledTime)
  /// Its size is the share of a tile that `target` shows along each axis.
  Q_PROPERTY(QRectF uvRect READ UvRect WRITE SetUvRect)

 public:
  /// Into [0, size]: 1.25 in a size of 1 is 0.25, and -0.25 is 0.75.
  static double Wrap(double position, double size);

  QRectF UvRect() const { return _uvRect; }
  void SetUvRect(const QRectF& uvRect);
  /// The tiled copy, while there is one.
  QQuickItem* Copy() const { return _copy; }

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { ReleaseCopy(); }
  void OnDestroy() override { ReleaseCopy(); }

 private:
  void PrepareTexture();
  void ReleaseCopy();
  void Place();

  QPointer<QQuickItem> _target;
  QUrl _textureToScroll;
  QPointF _scrollSpeed;
  bool _useUnscaledTime = false;
  QRectF _uvRect{0, 0, 1, 1};

  std::unique_ptr<QQmlComponent> _tiled;
  QPointer<QQuickItem> _copy;
};
