#include "app/Profile.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "app/CommandLine.h"
#include "engine/core/Text.h"

QString Profile::Prepare(const QString& folder) {
  const QDir dir(folder.isEmpty()
                     ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/keltrum-solitaire"
                     : folder);
  const QString path = dir.absolutePath();
  // A folder that is there already may be a shared one, whose permissions are not ours to change.
  if (!dir.exists() &&
      !(dir.mkpath(".") && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))) {
    throw StartupError(Format("The profile folder {0} cannot be created.", path));
  }
  if (QTemporaryFile probe(dir.absoluteFilePath("probe")); !probe.open()) {
    throw StartupError(Format("The profile folder {0} cannot be written: {1}.", path, probe.errorString()));
  }
  return path;
}
