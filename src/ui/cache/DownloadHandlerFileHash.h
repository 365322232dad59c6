// Writes a web response into a file and hashes the bytes as they pass, so that the hash is known when it ends.
#pragma once

#include <QCryptographicHash>
#include <QFile>

#include <memory>
#include <optional>

#include "engine/net/DownloadHandler.h"
#include "engine/tasks/Task.h"
#include "ui/cache/Sha256Hash.h"

class DownloadHandlerFileHash final : public DownloadHandler {
 public:
  /// Makes the file's folder on a worker thread when it is missing, then the handler.
  static Task<std::shared_ptr<DownloadHandlerFileHash>> CreateAsync(QString filePath, qsizetype bufferSize);

  /// Creates or empties the file. Throws `Error` when it cannot.
  DownloadHandlerFileHash(const QString& filePath, qsizetype bufferSize);

  /// False once the file cannot be written, which stops the transfer.
  bool ReceiveData(const char* data, qsizetype length) override;
  void CompleteContent() override;

  bool IsDone() const { return _hashResult.has_value(); }
  /// Throws `InvalidOperationError` before the content is complete.
  const Sha256Hash& Hash() const;

 private:
  QFile _file;
  QCryptographicHash _sha256{QCryptographicHash::Sha256};
  std::optional<Sha256Hash> _hashResult;
};
