// Operations on textures: the sprite of a whole texture, a readable copy, a PNG file and a memory estimate.
#pragma once

#include "engine/graphics/Sprite.h"

namespace TextureExtensions {

/// Over the whole texture, pivot at its bottom-left corner; none for no texture.
Sprite ToSprite(const Texture& texture, float pixelsPerUnit);
/// 32-bit RGBA pixels that code may read, named after the source with " (readable)"; none for no texture.
Texture CreateReadableCopy(const Texture& texture);
/// Replaces the file at `assetPath` with the texture as PNG. Throws `ArgumentError` or `Error`.
void SaveToDiskPNG(const Texture& texture, const QString& assetPath);
/// The bytes of level `mipLevel` and all smaller ones, twice over for a readable texture when `includeCpuMemory`.
/// Throws `ArgumentOutOfRangeError` for a format whose size per pixel is not known.
qint64 GetEstimatedMemoryUseBytes(const Texture& texture, bool includeCpuMemory, int mipLevel = 0);
float GetEstimatedMemoryUseMegaBytes(const Texture& texture, bool includeCpuMemory, int mipLevel = 0);

}  // namespace TextureExtensions
