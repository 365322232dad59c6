// The overlays that cover the whole screen and take all input while the app waits: a plain one and a blurred one.
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>

#include "framework/assets/LazyAssetSingleton.h"

class BlurredBlockingOverlay;

/// A configuration asset. The caller owns what it creates and destroys it when its wait is over.
class BlockingOverlay : public LazyAssetSingleton<BlockingOverlay> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* loadingOverlay MEMBER loadingOverlay)
  Q_PROPERTY(QQmlComponent* blurOverlay MEMBER blurOverlay)

 public:
  static constexpr auto kResourceLocation = "Blocking Overlay";

  /// In the active scene; with `dontDestroyOnLoad` it survives scene loads. Throws when the asset is missing.
  static QQuickItem* CreateBlockingOverlay(bool dontDestroyOnLoad);
  /// The same, from the template whose root carries a `BlurredBlockingOverlay`.
  static BlurredBlockingOverlay* CreateBlurOverlay(bool dontDestroyOnLoad);

 private:
  static QQuickItem* Create(QQmlComponent* BlockingOverlay::* templateField, bool dontDestroyOnLoad);

  QQmlComponent* loadingOverlay = nullptr;
  QQmlComponent* blurOverlay = nullptr;
};
