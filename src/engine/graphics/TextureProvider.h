// Lets QML show textures by their address, "image://textures/ID" or "image://textures/ID/X,Y,W,H".
#pragma once

#include <QQuickImageProvider>

#include "engine/graphics/Texture.h"

class TextureProvider final : public QQuickImageProvider {
 public:
  static constexpr auto kName = "textures";

  TextureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  /// A texture that is gone gives an empty picture, which QML reports.
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
