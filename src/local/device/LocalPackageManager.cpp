#include "local/device/LocalPackageManager.h"

#include "engine/core/Errors.h"
#include "local/device/DevicePanel.h"

namespace {

/// Starting it brings the app to the front in a later frame, as the system switches apps.
class SisterAppIntent final : public PackageManager::LaunchIntent {
 public:
  SisterAppIntent(SimulatedDevice& device, QString bundleId) : _device(&device), _bundleId(std::move(bundleId)) {}

  void Start() override {
    if (!_device) return;
    // The device's delayed calls end with it.
    _device->Later(0, [&device = *_device, bundleId = _bundleId] {
      // The player may have removed it meanwhile.
      SisterApp* app = device.Sister(bundleId);
      if (!app || !app->IsInstalled()) return;
      DevicePanel::Attach(device);
      device.Launch(*app);
    });
  }

 private:
  QPointer<SimulatedDevice> _device;
  QString _bundleId;
};

/// Starting it brings the wallet to the front in a later frame, with nothing to claim.
class WalletIntent final : public PackageManager::LaunchIntent {
 public:
  WalletIntent(SimulatedDevice& device, QString packageName) : _device(&device), _packageName(std::move(packageName)) {}

  void Start() override {
    if (!_device) return;
    _device->Later(0, [&device = *_device, packageName = _packageName] {
      WalletApp* wallet = device.WalletOf(packageName);
      if (!wallet || !wallet->IsInstalled()) return;
      DevicePanel::Attach(device);
      device.Open(*wallet);
    });
  }

 private:
  QPointer<SimulatedDevice> _device;
  QString _packageName;
};

/// This very app: it is installed wherever it runs, and is already in front.
class OwnAppIntent final : public PackageManager::LaunchIntent {
 public:
  void Start() override {}
};

}  // namespace

std::unique_ptr<PackageManager::LaunchIntent> LocalPackageManager::GetLaunchIntentForPackage(
    const QString& packageName) {
  if (_device.knobs.packageManagerFails) throw Error("The package manager is not answering");
  if (packageName == _device.OwnBundleId()) return std::make_unique<OwnAppIntent>();
  if (const WalletApp* wallet = _device.WalletOf(packageName)) {
    return wallet->IsInstalled() ? std::make_unique<WalletIntent>(_device, packageName) : nullptr;
  }
  const SisterApp* app = _device.Sister(packageName);
  if (!app || !app->IsInstalled()) return nullptr;
  return std::make_unique<SisterAppIntent>(_device, app->BundleId());
}

void LocalPackageManager::StartViewActivity(const QString& link, const QString& packageName) {
  if (_device.knobs.packageManagerFails) throw Error("The package manager is not answering");
  _device.ViewLink(link, packageName);
}
