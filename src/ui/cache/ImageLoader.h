// Shows a picture from the web in an `Image`, with items shown while it loads and items shown once it has.
#pragma once

#include "engine/core/WeakListProperty.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class ImageLoader : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* targetImage MEMBER targetImage)
  Q_PROPERTY(QQmlListProperty<QQuickItem> activeWhenLoading READ ActiveWhenLoading)
  Q_PROPERTY(QQmlListProperty<QQuickItem> activeWhenLoaded READ ActiveWhenLoaded)
  Q_PROPERTY(bool releaseReleasesOnDisable MEMBER releaseReleasesOnDisable)
  Q_PROPERTY(double minDelaySecondsDebug MEMBER minDelaySecondsDebug)

 public:
  static constexpr int kSmallestSide = 2;

  /// An `Image`, whose `source` becomes the picture's address.
  QPointer<QQuickItem> targetImage;
  QList<QPointer<QQuickItem>> activeWhenLoading;
  QList<QPointer<QQuickItem>> activeWhenLoaded;
  bool releaseReleasesOnDisable = true;
  /// Before each download, in debug builds only.
  double minDelaySecondsDebug = 0;

  QQmlListProperty<QQuickItem> ActiveWhenLoading() { return WeakListProperty(this, activeWhenLoading); }
  QQmlListProperty<QQuickItem> ActiveWhenLoaded() { return WeakListProperty(this, activeWhenLoaded); }

  /// Failures are written to the console; nothing reaches the caller.
  Q_INVOKABLE void LoadImageFireAndForget(const QString& url);
  /// Ends cancelled when the loader is destroyed first. The previous picture stays until the new one is there.
  Task<> LoadImageAsync(QString url);

  const Sprite& LoadedSprite() const { return _loadedSprite; }

 signals:
  void onImageLoaded();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetLoadingState(bool isLoading);
  void Release();

  Texture _loadedTexture;
  Sprite _loadedSprite;
};
