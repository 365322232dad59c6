// Stands in for the system's share sheet: the simulated phone's own.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/ShareSheet.h"

class LocalShareSheet final : public ShareSheet {
 public:
  explicit LocalShareSheet(SimulatedDevice& device) : _device(device) {}

  void ShareText(const QString& text, const QString& title) override;

 private:
  SimulatedDevice& _device;
};
