#include "framework/threading/ThreadDetect.h"

#include <thread>

#include "engine/core/Errors.h"

namespace ThreadDetect {
namespace {

std::thread::id MainThread() {
  static const auto id = std::this_thread::get_id();
  return id;
}

// Asked before `main`, so that no worker can be the first to ask.
[[maybe_unused]] const auto recordedAtStartUp = MainThread();

}  // namespace

bool IsMainThread() {
  return std::this_thread::get_id() == MainThread();
}

void ThrowIfNotMainThread() {
  if (!IsMainThread()) throw InvalidOperationError("must be executed on main thread");
}

}  // namespace ThreadDetect
