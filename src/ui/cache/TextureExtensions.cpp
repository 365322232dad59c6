/*
 * Derives sprites, readable copies, PNG files and memory estimates from textures. Saving goes
 * through the readable copy when the pixels cannot be read directly. The estimate adds up mip
 * levels by calling itself for the next smaller one, using a table of bits per pixel. A missing
 * texture yields an empty result or 0, except when saving, which throws.
 */
#include "ui/cache/TextureExtensions.h"

#include <QSaveFile>

#include <bit>

#include "engine/core/Errors.h"

namespace {

constexpr float kBytesPerMegaByte = 1024.0F * 1024.0F;
constexpr qint64 kBitsPerByte = 8;

// Counts storage, not colour depth: `Format_RGB666` has 18 bits of colour but occupies 24.
int BitsPerPixel(QImage::Format format) {
  switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    case QImage::Format_Alpha8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Indexed8: return 8;
    case QImage::Format_RGB16:
    case QImage::Format_RGB555:
    case QImage::Format_RGB444:
    case QImage::Format_ARGB4444_Premultiplied:
    case QImage::Format_Grayscale16: return 16;
    case QImage::Format_RGB666:
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
    case QImage::Format_ARGB8565_Premultiplied:
    case QImage::Format_ARGB6666_Premultiplied:
    case QImage::Format_ARGB8555_Premultiplied: return 24;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied: return 32;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied: return 64;
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied: return 128;
    // A format without a case makes the memory estimate throw, so a newly used one has to be added
    // above.
    default: throw ArgumentOutOfRangeError("format");
  }
}

}  // namespace

namespace TextureExtensions {

Sprite ToSprite(const Texture& texture, float pixelsPerUnit) {
  if (!texture) return {};
  return {texture, QRectF(0, 0, texture.Width(), texture.Height()), QPointF(0, 0), pixelsPerUnit};
}

Texture CreateReadableCopy(const Texture& texture) {
  if (!texture) return {};
  // Uses `Render()` and not `Pixels()`, because the source may be a texture whose pixels are not
  // readable.
  return Texture::FromImage(texture.Render().convertToFormat(QImage::Format_RGBA8888), texture.Name() + " (readable)",
                            true);
}

void SaveToDiskPNG(const Texture& texture, const QString& assetPath) {
  if (!texture) throw ArgumentNullError("texture");
  if (assetPath.isEmpty()) throw ArgumentError("cannot be null or empty (assetPath)");
  const Texture readable = texture.IsReadable() ? texture : CreateReadableCopy(texture);
  QSaveFile file(assetPath);
  // The order matters: `QSaveFile` writes to a temporary file and replaces the target only in
  // `commit()`, so a failure in opening or encoding leaves an existing file as it was.
  if (!file.open(QIODevice::WriteOnly) || !readable.Pixels().save(&file, "PNG") || !file.commit()) {
    throw Error(QString("could not write '%1': %2").arg(assetPath, file.errorString()));
  }
}

qint64 GetEstimatedMemoryUseBytes(const Texture& texture, bool includeCpuMemory, int mipLevel) {
  if (!texture) return 0;
  // A negative level counts as 0, the full size.
  const int level = std::clamp(mipLevel, 0, texture.MipCount());
  qint64 width = texture.Width();
  qint64 height = texture.Height();
  // Smaller levels are measured from sides rounded up to powers of two: 300 x 200 counts as 512 x
  // 256, so level 1 is 256 x 128. Level 0 keeps its real size.
  if (level > 0 && texture.MipCount() > 1) {
    width = static_cast<qint64>(std::bit_ceil(static_cast<quint64>(width)));
    height = static_cast<qint64>(std::bit_ceil(static_cast<quint64>(height)));
  }
  // The sides are 64-bit, which the product needs: 16384 x 16384 at 32 bits is over 8 billion
  // bits, beyond an `int`.
  const qint64 bits = BitsPerPixel(texture.Format()) * (width >> level) * (height >> level);
  // Rounds up to whole bytes: a 3 x 3 image at 1 bit has 9 bits and takes 2 bytes.
  qint64 bytes = (bits + kBitsPerByte - 1) / kBitsPerByte;
  // Doubles this level only; the call for the next level gets the same flag and doubles its own.
  if (includeCpuMemory && texture.IsReadable()) bytes *= 2;
  if (level + 1 >= texture.MipCount()) return bytes;
  // A 4 x 4 texture at 32 bits with 3 levels gives 64 + 16 + 4 = 84 bytes, or 168 with the
  // readable copy counted.
  return bytes + GetEstimatedMemoryUseBytes(texture, includeCpuMemory, level + 1);
}

float GetEstimatedMemoryUseMegaBytes(const Texture& texture, bool includeCpuMemory, int mipLevel) {
  return static_cast<float>(GetEstimatedMemoryUseBytes(texture, includeCpuMemory, mipLevel)) / kBytesPerMegaByte;
}

}  // namespace TextureExtensions
