// Cached pictures decoded into textures, with one fresh download for a plain file that does not decode.
#include <QFile>

#include "engine/core/Text.h"
#include "engine/tasks/Worker.h"
#include "framework/threading/ThreadDetect.h"
#include "ui/cache/ZorvoCache.h"
#include "ui/cache/ZorvoCacheState.h"

// The base is initialised first, so the message is formatted before `url` is moved into its
// member.
ZorvoCache::CorruptTextureException::CorruptTextureException(QFileInfo info, QString url)
    : Error(Format("could not create texture from '{0}' with {1} bytes", url, info.size())),
      _info(info),
      _url(std::move(url)) {}

bool ZorvoCache::CorruptTextureException::HasHash() const {
  const QString name = _info.fileName();
  const qsizetype dot = name.lastIndexOf('.');
  return Sha256Hash::IsHash(dot < 0 ? name : name.left(dot)).has_value();
}

// Not a coroutine itself, so a call from the wrong thread throws at once instead of failing the
// returned task.
Task<Texture> ZorvoCache::DownloadTextureAsync(QString url, bool markNonReadable, bool allowRetryOnCorruption) {
  ThreadDetect::ThrowIfNotMainThread();
  return DecodeTextureAsync(std::move(url), markNonReadable, allowRetryOnCorruption);
}

Task<Texture> ZorvoCache::DecodeTextureAsync(QString url, bool markNonReadable, bool allowRetryOnCorruption) {
  const QFileInfo info = co_await DownloadAsync(url);
  const QString path = info.absoluteFilePath();
  const QByteArray bytes = co_await Worker::Run([path] {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(QString("could not read '%1': %2").arg(path, file.errorString()));
    return file.readAll();
  });
  // Reading may have moved the access time to the system's clock.
  MarkUsed(path);
  Texture texture = co_await Texture::DecodeAsync(bytes, info.fileName(), !markNonReadable);
  if (texture) co_return texture;

  const CorruptTextureException corrupt(info, url);
  // A retry needs a plain name, the caller's leave and a file still in place.
  if (corrupt.HasHash() || !allowRetryOnCorruption || !QFileInfo::exists(path)) throw corrupt;
  Log().LogWarning(Format("'{0}' ({1} bytes) might be a corrupt texture, removing it and trying again", info.fileName(),
                          bytes.size()));
  // The count drops only if the file really went. Were the file left in place, the next call would
  // find it in the cache and fetch nothing.
  if (QFile::remove(path)) LowerUsedBytes(info.size());
  // Passing false limits this to one retry. A second failure to decode leaves here as the inner
  // call's `CorruptTextureException`, so the success message below is not reached.
  Texture retried = co_await DecodeTextureAsync(url, markNonReadable, false);
  Log().Log("Retry of corrupt texture '" + info.fileName() + "' successful");
  co_return retried;
}
