/*
 * Passes each Android log line on to ULog with a prefix that tells its origin. Four of the levels
 * use ULog's queued calls, while debug lines are sent to the main thread here.
 */
#include "framework/logging/AndroidEngineLogProxy.h"

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "framework/logging/ULog.h"
#include "framework/threading/ThreadHelper.h"

namespace {

constexpr auto kPrefix = "Android: ";

}  // namespace

void AndroidEngineLogProxy::Initialize() {
  static bool isInitialized = false;
  if (isInitialized) return;
  try {
    AndroidEngineLog::Get().SetProxy(std::make_shared<AndroidEngineLogProxy>());
    // Set only after the proxy is in place, so a later call tries again if this one threw.
    isInitialized = true;
  } catch (const std::exception& error) {
    Console::Error(Format("Failed to initialize AndroidEngineLogProxy: {0}", error.what()));
  }
}

void AndroidEngineLogProxy::Log(const QString& message) {
  ULog::LogLongThreadSafeQueued(kPrefix + message);
}

void AndroidEngineLogProxy::Warn(const QString& message) {
  ULog::LogWarningThreadSafeQueued(kPrefix + message);
}

void AndroidEngineLogProxy::Error(const QString& message) {
  ULog::LogErrorThreadSafeQueued(kPrefix + message);
}

void AndroidEngineLogProxy::Verbose(const QString& message) {
  ULog::LogVerboseThreadSafeQueued(kPrefix + message);
}

void AndroidEngineLogProxy::Debug(const QString& message) {
  // The lambda holds its own copy of the message, since the caller's reference may have ended when
  // it runs. Other builds drop the line.
  if (Application::Build().isDebug) ThreadHelper::RunOnMainThread([message] { ULog::LogLong(message); });
}
