/*
 * Notes a WentHome event only while listening; startListening forgets one noted earlier.
 */
#include "local/device/LocalWentHomeWatcher.h"

LocalWentHomeWatcher::LocalWentHomeWatcher(SimulatedDevice& device) {
  device.WentHome.Subscribe(_lifetime, [this] { _didGoHome |= _isListening; });
}

void LocalWentHomeWatcher::startListening() {
  _isListening = true;
  _didGoHome = false;
}
