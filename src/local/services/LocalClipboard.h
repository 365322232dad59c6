// Stands in for the system's clipboard: the simulated phone's own.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/Clipboard.h"

class LocalClipboard final : public Clipboard {
 public:
  explicit LocalClipboard(SimulatedDevice& device) : _device(device) {}

  /// Throws while the device's clipboard refuses.
  void SetText(const QString& text) override;

 private:
  SimulatedDevice& _device;
};
