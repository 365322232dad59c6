// Stands in for the system's package manager: it finds the maker's apps that are installed on the simulated device.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/PackageManager.h"

class LocalPackageManager final : public PackageManager {
 public:
  explicit LocalPackageManager(SimulatedDevice& device) : _device(device) {}

  /// Only this app, or one that the device holds and has installed; the identifier is compared, never run. Throws while
  /// the device's knob says that the package manager fails.
  std::unique_ptr<LaunchIntent> GetLaunchIntentForPackage(const QString& packageName) override;
  /// No app on the device views links yet, so every link is refused.
  void StartViewActivity(const QString& link, const QString& packageName) override;

 private:
  SimulatedDevice& _device;
};
