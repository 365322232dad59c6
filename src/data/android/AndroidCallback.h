// An action that the Android side may call back, on a thread of its own.
#pragma once

#include <functional>

#include "platform/AndroidSide.h"

class AndroidCallback final : public AndroidSide::ICallback {
 public:
  /// Throws for an empty action. The action runs on whatever thread calls, and hands work to the main thread itself.
  explicit AndroidCallback(std::function<void()> callback);

  void Call() override { _callback(); }

 private:
  std::function<void()> _callback;
};
