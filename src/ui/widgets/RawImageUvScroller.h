// Scrolls a picture endlessly across an image, as a window onto a texture whose UV rectangle keeps moving.
#pragma once

#include <QRectF>

#include "engine/scene/Component.h"

/// Qt's images have no wrap mode of their own, so the picture is always shown through a tiled copy that this
/// component makes inside `target` when it is enabled; `target` shows the picture itself again, through its `source`,
/// once the copy has gone. `target` should clip. The copy moves by whole device pixels, so a slow scroll changes the
/// screen only when it has gone a pixel further, and it rests while a cover hides `target`.
class RawImageUvScroller : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// An `Image`, or any item; only one with a `source` is given the picture back.
  Q_PROPERTY(QQuickItem* target MEMBER _target)
  Q_PROPERTY(QUrl textureToScroll MEMBER _textureToScroll)
  /// In UV units a second: a whole tile is 1.
  Q_PROPERTY(QPointF scrollSpeed MEMBER _scrollSpeed)
  Q_PROPERTY(bool useUnscaledTime MEMBER _useUnscaledTime)
  /// Its size is the number of tiles that `target` shows along each axis.
  Q_PROPERTY(QRectF uvRect READ UvRect WRITE SetUvRect)

 public:
  RawImageUvScroller() { RestWhileCovered(); }

  /// The template of the tiled copy, which takes a `tileSize` and the `coverSize` that it must fill.
  static constexpr auto kTileTemplate = "UV Scroller/Tile";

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
  const QQuickItem* Drawn() const override { return _target ? _target.data() : Item(); }

 private:
  void PrepareTexture();
  void ReleaseCopy();
  void Place();
  /// Into the target's `source`, when it has one.
  void ShowOnTarget(const QUrl& picture);

  QPointer<QQuickItem> _target;
  QUrl _textureToScroll;
  QPointF _scrollSpeed;
  bool _useUnscaledTime = false;
  QRectF _uvRect{0, 0, 1, 1};

  QPointer<QQuickItem> _copy;
};
