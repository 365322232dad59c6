/*
 * Passes three requests to one shared Android watcher. Each goes through Call, which checks the
 * thread and the platform, fetches the watcher and logs what goes wrong, so the public functions
 * hold only the request itself.
 */
#include "data/android/AndroidUserWentHomeWatcher.h"

#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/threading/ThreadDetect.h"
#include "platform/AndroidSide.h"

namespace AndroidUserWentHomeWatcher {
namespace {

/// Made once per process; null for good when that failed.
AndroidSide::WentHomeWatcher* Watcher() {
  // The initializer catches its own exception and yields null, which counts as a finished
  // initialization; the creation is therefore not tried again on later calls.
  static const std::unique_ptr<AndroidSide::WentHomeWatcher> watcher =
      []() -> std::unique_ptr<AndroidSide::WentHomeWatcher> {
    try {
      return AndroidSide::Get().CreateWentHomeWatcher();
    } catch (...) {
      ULog::Log(std::current_exception(), "GetWatcher");
      return nullptr;
    }
  }();
  return watcher.get();
}

/// Runs the call on the watcher, if there is one. Whatever keeps it from running is logged.
void Call(const char* source, const char* missing, const std::function<void(AndroidSide::WentHomeWatcher&)>& call) {
  // Stands outside the try block, so a call from the wrong thread throws to the caller, on other
  // platforms too.
  ThreadDetect::ThrowIfNotMainThread();
  if (!EnvironmentHelper::IsAndroid()) return;
  AndroidSide::WentHomeWatcher* watcher = Watcher();
  if (!watcher) return ULog::LogWarning(QString("WentHomeWatcher is null, cannot ") + missing);
  try {
    call(*watcher);
  } catch (...) {
    ULog::Log(std::current_exception(), source);
  }
}

}  // namespace

void StartListening() {
  Call("StartListening", "start watching", &AndroidSide::WentHomeWatcher::startListening);
}

void StopListening() {
  Call("StopListening", "stop watching", &AndroidSide::WentHomeWatcher::stopListening);
}

bool DidUserGoHome() {
  // Stays false unless the watcher answers, so another platform, a null watcher and an exception
  // all read as "did not go home".
  bool didGoHome = false;
  Call("DidUserGoHome", "check if user went home",
       [&](AndroidSide::WentHomeWatcher& watcher) { didGoHome = watcher.getDidUserGoHome(); });
  return didGoHome;
}

}  // namespace AndroidUserWentHomeWatcher
