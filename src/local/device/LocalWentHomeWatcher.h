// Stands in for the Android side's watcher of the home action: it notes whether the player went home while it listened.
#pragma once

#include "engine/core/Lifetime.h"
#include "local/device/SimulatedDevice.h"
#include "platform/AndroidSide.h"

class LocalWentHomeWatcher final : public AndroidSide::WentHomeWatcher {
 public:
  explicit LocalWentHomeWatcher(SimulatedDevice& device);

  /// Forgets an earlier visit home.
  void startListening() override;
  void stopListening() override { _isListening = false; }
  /// Still answered after it stopped listening.
  bool getDidUserGoHome() override { return _didGoHome; }

 private:
  Lifetime _lifetime;
  bool _isListening = false;
  bool _didGoHome = false;
};
