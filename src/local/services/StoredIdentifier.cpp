/*
 * Keeps one identifier in a text file, and makes and stores a new one when the file can't be
 * opened or holds only blanks.
 */
#include "local/services/StoredIdentifier.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "engine/core/Console.h"

namespace StoredIdentifier {

QString LoadOrMake(const QString& path, const std::function<QString()>& make) {
  if (QFile file(path); file.open(QIODevice::ReadOnly)) {
    if (QString stored = QString::fromUtf8(file.readAll()).trimmed(); !stored.isEmpty()) return stored;
  }
  const QString identifier = make();
  Store(path, identifier);
  return identifier;
}

void Store(const QString& path, const QString& identifier) {
  QSaveFile file(path);
  // The folder has to exist before the file opens; QSaveFile leaves an old file as it was until
  // `commit` replaces it.
  const bool isSaved = QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                       file.write(identifier.toUtf8()) >= 0 && file.commit();
  if (!isSaved) Console::Report("The identifier file " + path + " cannot be written: " + file.errorString());
}

}  // namespace StoredIdentifier
