// Stands in for the system's package manager: it finds the maker's apps and the wallets that are installed on the
// simulated device, and hands links to the wallets.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/PackageManager.h"

class LocalPackageManager final : public PackageManager {
 public:
  explicit LocalPackageManager(SimulatedDevice& device) : _device(device) {}

  /// Only this app, or one that the device holds and has installed; the identifier is compared, never run. Throws while
  /// the device's knob says that the package manager fails.
  std::unique_ptr<LaunchIntent> GetLaunchIntentForPackage(const QString& packageName) override;
  /// An installed wallet of that package whose prefixes take the link; any such wallet when the package is empty.
  void StartViewActivity(const QString& link, const QString& packageName) override;

 private:
  SimulatedDevice& _device;
};
