// Feeds the log lines of the app's Android side into `ULog`.
#pragma once

#include "platform/AndroidEngineLog.h"

class AndroidEngineLogProxy final : public AndroidEngineLog::Proxy {
 public:
  /// Does its work once. A failure is logged, and those lines are then not received.
  static void Initialize();

  void Log(const QString& message) override;
  void Warn(const QString& message) override;
  void Error(const QString& message) override;
  void Verbose(const QString& message) override;
  void Debug(const QString& message) override;
};
