/*
 * Holds each picture in shared data that registers its image under a fresh id when made and
 * removes it when destroyed. `Url` puts that id into an address, and `Find` looks it up again for
 * the image provider. The registry holds images rather than textures, so an entry does not keep
 * its texture alive.
 */
#include "engine/graphics/Texture.h"

#include <QHash>

#include <atomic>
#include <mutex>

#include "engine/core/Errors.h"
#include "engine/tasks/Worker.h"

namespace {

/// The pictures that addresses name. The image provider asks from QML's loading thread.
struct Registry {
  std::mutex mutex;
  QHash<quint64, QImage> images;
  // Atomic, because an id is drawn before the lock is taken. Ids start at 1, so 0, which is what
  // text that is not a number converts to, finds no picture.
  std::atomic<quint64> nextId = 1;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

struct Texture::Data {
  Data(QImage picture, QString name, bool isReadable)
      : id(TheRegistry().nextId++), image(std::move(picture)), name(std::move(name)), isReadable(isReadable) {
    const std::scoped_lock lock(TheRegistry().mutex);
    // This is the member `image`, as `picture` has been moved from by now. The registry's copy
    // shares its pixels.
    TheRegistry().images.insert(id, image);
  }
  ~Data() {
    const std::scoped_lock lock(TheRegistry().mutex);
    TheRegistry().images.remove(id);
  }
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  const quint64 id;
  const QImage image;
  QString name;
  const bool isReadable;
};

Texture Texture::FromImage(QImage image, QString name, bool isReadable) {
  Texture texture;
  if (!image.isNull()) texture._data = std::make_shared<Data>(std::move(image), std::move(name), isReadable);
  return texture;
}

Task<Texture> Texture::DecodeAsync(QByteArray bytes, QString name, bool isReadable) {
  QImage image = co_await Worker::Run([bytes = std::move(bytes)] {
    QImage decoded;
    // Naming the formats keeps out others that Qt could read. The null image then becomes a null
    // texture in `FromImage`.
    if (!decoded.loadFromData(bytes, "PNG") && !decoded.loadFromData(bytes, "JPEG")) return QImage();
    return decoded;
  });
  co_return FromImage(std::move(image), std::move(name), isReadable);
}

int Texture::Width() const {
  return _data ? _data->image.width() : 0;
}

int Texture::Height() const {
  return _data ? _data->image.height() : 0;
}

QImage::Format Texture::Format() const {
  return _data ? _data->image.format() : QImage::Format_Invalid;
}

QString Texture::Name() const {
  return _data ? _data->name : QString();
}

void Texture::SetName(const QString& name) {
  // The name lies in the shared data, so every copy of this texture takes the new one.
  if (_data) _data->name = name;
}

bool Texture::IsReadable() const {
  return _data && _data->isReadable;
}

QUrl Texture::Url() const {
  return _data ? QUrl(QString("image://textures/%1").arg(_data->id)) : QUrl();
}

const QImage& Texture::Pixels() const {
  if (!IsReadable()) throw InvalidOperationError("the texture's pixels cannot be read");
  // The reference holds only while some copy of this texture lives.
  return _data->image;
}

QImage Texture::Render() const {
  return _data ? _data->image : QImage();
}

std::optional<QImage> Texture::Find(quint64 id) {
  const std::scoped_lock lock(TheRegistry().mutex);
  const auto found = TheRegistry().images.constFind(id);
  if (found == TheRegistry().images.constEnd()) return std::nullopt;
  // The copy is made under the lock, so the caller's picture stays valid even if the last texture
  // goes meanwhile.
  return *found;
}

#include "moc_Texture.cpp"
