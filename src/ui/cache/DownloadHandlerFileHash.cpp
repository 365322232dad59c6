/*
 * Streams received bytes into a file while feeding them to a running SHA-256. The factory prepares
 * the folder first, because the constructor opens the file at once. Completing the content fixes
 * the hash, and its presence is what marks the download as done.
 */
#include "ui/cache/DownloadHandlerFileHash.h"

#include <QDir>
#include <QFileInfo>

#include "engine/core/Errors.h"
#include "engine/tasks/Worker.h"

Task<std::shared_ptr<DownloadHandlerFileHash>> DownloadHandlerFileHash::CreateAsync(QString filePath,
                                                                                    qsizetype bufferSize) {
  co_await Worker::Run([filePath] {
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(folder)) throw Error("could not create the folder " + folder);
  });
  co_return std::make_shared<DownloadHandlerFileHash>(filePath, bufferSize);
}

DownloadHandlerFileHash::DownloadHandlerFileHash(const QString& filePath, qsizetype bufferSize)
    : DownloadHandler(bufferSize), _file(filePath) {
  if (!_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw Error(QString("could not create '%1': %2").arg(filePath, _file.errorString()));
  }
}

bool DownloadHandlerFileHash::ReceiveData(const char* data, qsizetype length) {
  // A short write counts as a failure and returns before hashing, so a refused block never enters
  // the digest.
  if (!_file.isOpen() || _file.write(data, length) != length) return false;
  _sha256.addData(QByteArrayView(data, length));
  return true;
}

void DownloadHandlerFileHash::CompleteContent() {
  // From here on `ReceiveData` finds the file closed and returns false, so no byte can follow the
  // fixed hash.
  _file.close();
  _hashResult = Sha256Hash::Create(_sha256);
}

const Sha256Hash& DownloadHandlerFileHash::Hash() const {
  if (!_hashResult) throw InvalidOperationError("download is not finished");
  return *_hashResult;
}
