/*
 * Opens the file only when there is something to write or a body has completed, and remembers the
 * first failure to open, so that later calls give up at once.
 */
#include "engine/net/DownloadHandlerFile.h"

#include <QDir>
#include <QFileInfo>

DownloadHandlerFile::DownloadHandlerFile(QString path, qsizetype bufferSize)
    : DownloadHandler(bufferSize), _file(path) {}

bool DownloadHandlerFile::EnsureOpen() {
  if (_file.isOpen()) return true;
  if (!_writeError.isEmpty()) return false;
  if (!QDir().mkpath(QFileInfo(_file).absolutePath()) || !_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    _writeError = _file.errorString();
    return false;
  }
  return true;
}

bool DownloadHandlerFile::ReceiveData(const char* data, qsizetype length) {
  if (!EnsureOpen()) return false;
  if (_file.write(data, length) == length) return true;
  _writeError = _file.errorString();
  return false;
}

void DownloadHandlerFile::CompleteContent() {
  // For an empty body this is the first opening, which creates or empties the file.
  if (EnsureOpen()) _file.close();
}
