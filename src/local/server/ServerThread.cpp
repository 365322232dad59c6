#include "local/server/ServerThread.h"

ServerThread::ServerThread(LocalServer::Options options) : _options(std::move(options)) {
  auto started = _started.get_future();
  start();
  try {
    _url = started.get();
  } catch (...) {
    wait();
    throw;
  }
}

ServerThread::~ServerThread() {
  quit();
  wait();
}

void ServerThread::run() {
  std::unique_ptr<LocalServer> server;
  try {
    server = std::make_unique<LocalServer>(_options);
  } catch (...) {
    _started.set_exception(std::current_exception());
    return;
  }
  _started.set_value(server->Url());
  exec();
}
