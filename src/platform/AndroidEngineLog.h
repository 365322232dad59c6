// The log source of the app's Android side, "com.zorvo.library.util.EngineLog".
#pragma once

#include "platform/Service.h"

class AndroidEngineLog : public Service<AndroidEngineLog> {
 public:
  /// Its `IAndroidEngineLogProxy`. Called on any thread.
  class Proxy {
   public:
    virtual ~Proxy() = default;

    virtual void Log(const QString& message) = 0;
    virtual void Warn(const QString& message) = 0;
    virtual void Error(const QString& message) = 0;
    virtual void Verbose(const QString& message) = 0;
    virtual void Debug(const QString& message) = 0;
  };

  virtual void SetProxy(std::shared_ptr<Proxy> proxy) = 0;
};
