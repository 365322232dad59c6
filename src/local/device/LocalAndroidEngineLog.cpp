/*
 * Passes log lines to the current proxy. Write copies the pointer under the lock but calls it
 * unlocked, so a proxy may call back in without a deadlock.
 */
#include "local/device/LocalAndroidEngineLog.h"

void LocalAndroidEngineLog::SetProxy(std::shared_ptr<Proxy> proxy) {
  if (_isFailing) throw Error("The simulated log source is out of order");
  const std::scoped_lock lock(_mutex);
  _proxy = std::move(proxy);
}

void LocalAndroidEngineLog::Write(void (Proxy::*level)(const QString&), const QString& message) {
  std::unique_lock lock(_mutex);
  const auto proxy = _proxy;
  lock.unlock();
  if (proxy) std::invoke(level, proxy, message);
}
