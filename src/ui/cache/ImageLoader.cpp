/*
 * Fetches a picture through the download cache, wraps it as a sprite and gives the sprite's
 * address to the target item. The fire-and-forget entry runs the awaitable one and logs how it
 * failed. The texture and sprite fields hold the current picture, and one release step empties
 * them.
 */
#include "ui/cache/ImageLoader.h"

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "framework/tasks/ComponentExtensions.h"
#include "ui/cache/ZorvoCache.h"

namespace {

constexpr QPointF kCentre(0.5, 0.5);
constexpr float kPixelsPerUnit = 100;

void SetActive(const QList<QPointer<QQuickItem>>& items, bool isActive) {
  for (const auto& item : items) {
    if (item) item->setVisible(isActive);
  }
}

}  // namespace

void ImageLoader::LoadImageFireAndForget(const QString& url) {
  // The address is captured by value, as the callback may run after the caller's string is gone.
  LoadImageAsync(url).OnFinished(Owner::App(), [url](const Task<>& load) {
    if (load.IsCancelled()) {
      Console::Warning("LoadImageFireAndForget: operation was cancelled.");
    } else if (load.Failed()) {
      Console::Error("LoadImageFireAndForget: failed to load image from " + url + ": " + MessageOf(load.Failure()));
    }
  });
}

Task<> ImageLoader::LoadImageAsync(QString url) {
  const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  if (url.isEmpty()) throw ArgumentError("url cannot be null or empty (url)");
  // Comes before the first wait, so the loading items also show during the debug delay.
  SetLoadingState(true);
  Console::Log("AsyncImageLoader: loading image from " + url, this);
  if (Application::Build().isDebug && minDelaySecondsDebug > 0) co_await Wait::Seconds(minDelaySecondsDebug);
  const Texture texture = co_await ZorvoCache::DownloadTextureAsync(url, true, true);
  Console::Log("AsyncImageLoader: loaded image from " + url, this);
  // The loader may have been destroyed during the download, so this check precedes the writes to
  // its fields.
  lifetime.Token().ThrowIfCancelled();
  Release();
  // Either side below 2 is refused: 1 x 300 fails, 2 x 2 passes.
  if (texture.Width() < kSmallestSide || texture.Height() < kSmallestSide) throw Error("invalid texture size");
  _loadedTexture = texture;
  _loadedSprite = Sprite(texture, QRectF(0, 0, texture.Width(), texture.Height()), kCentre, kPixelsPerUnit);
  if (targetImage) targetImage->setProperty("source", _loadedSprite.Url());
  SetLoadingState(false);
  emit onImageLoaded();
}

void ImageLoader::SetLoadingState(bool isLoading) {
  SetActive(activeWhenLoading, isLoading);
  SetActive(activeWhenLoaded, !isLoading);
}

void ImageLoader::Release() {
  // The source is cleared only if a sprite was loaded here, so an address set elsewhere survives
  // until the first load.
  if (targetImage && !_loadedSprite.IsNull()) targetImage->setProperty("source", QUrl());
  _loadedSprite = {};
  _loadedTexture = {};
}

void ImageLoader::OnDisable() {
  if (releaseReleasesOnDisable) Release();
}

void ImageLoader::OnDestroy() {
  Release();
}

#include "moc_ImageLoader.cpp"
