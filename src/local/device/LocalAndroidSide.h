// Stands in for the app's Android-side classes, on the simulated device: the stores of the maker's apps, the device's
// figures, the went-home watcher, the sign-in services of the sister apps, the exit records and the identifiers.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/AndroidSide.h"

class LocalAndroidSide final : public AndroidSide {
 public:
  static constexpr int kApiLevel = 34;

  explicit LocalAndroidSide(SimulatedDevice& device) : _device(device) {}

  SimulatedDevice& Device() const { return _device; }

  std::unique_ptr<SoloPreferences> CreateSoloPreferences() override;
  /// Into this app's store, and with `replicate` into those of the installed sister apps.
  void writeStringPrefs(const QString& key, const QString& data, bool replicate) override;
  /// This app answers first, then each installed sister app.
  void queryStringPrefs(IStringCollector& collector, const QString& key) override;
  int getProviderVersionCode() override { return SimulatedDevice::kOwnProviderVersionCode; }

  void collectDeviceCaps(IDeviceCaps& proxy) override;
  std::unique_ptr<WentHomeWatcher> CreateWentHomeWatcher() override;
  std::unique_ptr<ShareServiceConnection> CreateShareServiceConnection() override;
  std::optional<std::vector<ExitRecord>> GetHistoricalProcessExitReasons(const QString& packageName) override;

  void RequestAdvertisingId(std::function<void(std::optional<QString> id, QString error)> done) override;
  void RequestAppSetId(std::function<void(std::optional<QString> id, QString error)> done) override;

 private:
  SimulatedDevice& _device;
};
