// A decoded picture, shared by value, that QML shows through its address.
#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

#include "engine/tasks/Task.h"

/// Copies share one picture, which is given up when the last copy goes. A default texture is none.
class Texture {
  Q_GADGET
  Q_PROPERTY(QUrl url READ Url CONSTANT)
  Q_PROPERTY(int width READ Width CONSTANT)
  Q_PROPERTY(int height READ Height CONSTANT)
  Q_PROPERTY(QString name READ Name CONSTANT)

 public:
  Texture() = default;
  /// None for a null image.
  static Texture FromImage(QImage image, QString name = {}, bool isReadable = true);
  /// Decodes PNG or JPEG bytes on a worker thread; none when they are neither.
  static Task<Texture> DecodeAsync(QByteArray bytes, QString name, bool isReadable);

  bool IsNull() const { return !_data; }
  explicit operator bool() const { return !IsNull(); }
  bool operator==(const Texture& other) const { return _data == other._data; }

  int Width() const;
  int Height() const;
  QImage::Format Format() const;
  /// Every texture has the one level of its full size.
  int MipCount() const { return 1; }
  QString Name() const;
  void SetName(const QString& name);
  /// Whether code may read its pixels. Unreadable ones are only drawn.
  bool IsReadable() const;
  /// For QML's `Image.source`; empty for none.
  QUrl Url() const;

  /// Throws `InvalidOperationError` for none or an unreadable texture.
  const QImage& Pixels() const;
  /// The picture as drawn on screen and read back, which an unreadable texture gives too; null for none.
  QImage Render() const;

 private:
  friend class TextureProvider;
  struct Data;

  /// The picture behind an address, for as long as some texture holds it.
  static std::optional<QImage> Find(quint64 id);

  std::shared_ptr<Data> _data;
};
