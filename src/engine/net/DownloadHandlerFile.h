// Writes the body of a web request into a file, making the file's folder when it is missing.
#pragma once

#include <QFile>

#include "engine/net/DownloadHandler.h"

class DownloadHandlerFile final : public DownloadHandler {
 public:
  /// The file is created or emptied when the first bytes arrive, or at completion for an empty body.
  explicit DownloadHandlerFile(QString path, qsizetype bufferSize = kDefaultBufferSize);

  bool ReceiveData(const char* data, qsizetype length) override;
  void CompleteContent() override;

  /// Why the file could not be written; empty while it could.
  const QString& WriteError() const { return _writeError; }

 private:
  bool EnsureOpen();

  QFile _file;
  QString _writeError;
};
