/*
 * Loads and saves whole JSON documents, leaving it to the caller to judge their shape.
 */
#include "local/device/DeviceFiles.h"

#include <QFile>
#include <QSaveFile>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace DeviceFiles {

Json Read(const QString& path) {
  QFile file(path);
  // Malformed text gives a discarded value instead of an exception; is_object and is_array are
  // false for it.
  return file.open(QIODevice::ReadOnly) ? Json::parse(file.readAll().toStdString(), nullptr, false) : Json();
}

void Write(const QString& path, const Json& content) {
  QSaveFile file(path);
  const std::string text = content.dump(2);
  // The old file stays until commit succeeds.
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), std::ssize(text)) != std::ssize(text) ||
      !file.commit()) {
    throw Error(Format("The simulated device cannot write {0}: {1}", path, file.errorString()));
  }
}

}  // namespace DeviceFiles
