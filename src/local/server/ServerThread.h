// Runs a local server on a thread of its own, for as long as this object lives.
#pragma once

#include <QThread>
#include <QUrl>

#include <future>

#include "local/server/LocalServer.h"

class ServerThread final : public QThread {
 public:
  /// Waits until the server listens. Throws `std::runtime_error` when it cannot start.
  explicit ServerThread(LocalServer::Options options);
  /// Stops the server and waits for its thread.
  ~ServerThread() override;

  const QUrl& Url() const { return _url; }

 private:
  void run() override;

  LocalServer::Options _options;
  std::promise<QUrl> _started;
  QUrl _url;
};
