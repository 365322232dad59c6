/*
 * Serves the pictures behind texture addresses to QML, cut to a rectangle and scaled when asked.
 */
#include "engine/graphics/TextureProvider.h"

QImage TextureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  // `7/0,70,32,20` asks for 32 by 20 pixels of picture 7, from column 0 and row 70.
  const QStringList parts = id.split('/');
  std::optional<QImage> image = Texture::Find(parts.value(0).toULongLong());
  if (!image) return {};
  if (parts.size() > 1) {
    const QStringList numbers = parts[1].split(',');
    if (numbers.size() == 4) {
      *image = image->copy(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
    }
  }
  // The size reported is that of the cut picture, before any scaling.
  if (size) *size = image->size();
  if (requestedSize.isValid() && !requestedSize.isEmpty()) {
    return image->scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return *image;
}
