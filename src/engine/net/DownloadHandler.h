// Where the body of a web request goes as it arrives.
#pragma once

#include <QtGlobal>

class DownloadHandler {
 public:
  static constexpr qsizetype kDefaultBufferSize = qsizetype{64} * 1024;

  explicit DownloadHandler(qsizetype bufferSize = kDefaultBufferSize)
      : _bufferSize(std::max<qsizetype>(1, bufferSize)) {}
  virtual ~DownloadHandler() = default;
  DownloadHandler(const DownloadHandler&) = delete;
  DownloadHandler& operator=(const DownloadHandler&) = delete;

  /// The largest chunk that `ReceiveData` is given at once.
  qsizetype BufferSize() const { return _bufferSize; }

  /// On the main thread, in the order the bytes came. False stops the transfer, which then fails.
  virtual bool ReceiveData(const char* data, qsizetype length) = 0;
  /// After the last chunk of a body that arrived whole and with a success status; not called otherwise.
  virtual void CompleteContent() {}

 private:
  qsizetype _bufferSize;
};
