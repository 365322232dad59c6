// Stands in for the log source of the app's Android side.
#pragma once

#include <mutex>

#include "platform/AndroidEngineLog.h"

class LocalAndroidEngineLog final : public AndroidEngineLog {
 public:
  void SetProxy(std::shared_ptr<Proxy> proxy) override;

  /// From any thread: `Write(&Proxy::Warn, text)`. The line is lost while no proxy is set.
  void Write(void (Proxy::*level)(const QString&), const QString& message);
  void SetFailing(bool isFailing) { _isFailing = isFailing; }

 private:
  std::mutex _mutex;
  std::shared_ptr<Proxy> _proxy;
  bool _isFailing = false;
};
