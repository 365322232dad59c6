/*
 * Answers the app's Android-side calls from the simulated device's stores, facts and knobs.
 * Preferences and the provider calls work on the same own store, so what one writes the other
 * reads. A knob that makes a call fail is tested before anything is written or collected. The
 * identifier requests answer through a callback, after a delay and by way of the device's thread,
 * while the other calls answer directly.
 */
#include "local/device/LocalAndroidSide.h"

#include "engine/core/Errors.h"
#include "local/device/LocalShareServiceConnection.h"
#include "local/device/LocalWentHomeWatcher.h"

namespace {

constexpr qint64 kGiB = qint64{1} << 30;
// This is 7.5 GiB, below the 8 GiB of kAdvertisedMemory, so the two figures can be told apart.
constexpr qint64 kTotalMemory = 7 * kGiB + kGiB / 2;
constexpr qint64 kAvailableMemory = 3 * kGiB;
constexpr qint64 kAdvertisedMemory = 8 * kGiB;

// Holds a reference to the store and no copy of its values, so writes are seen at once by others
// that use the store, and the store must outlive this object.
class LocalSoloPreferences final : public AndroidSide::SoloPreferences {
 public:
  explicit LocalSoloPreferences(AppStore& store) : _store(store) {}

  bool hasKey(const QString& key) override { return _store.Has(key); }
  // The default is returned without being stored, so hasKey stays false for that key afterwards.
  QString readString(const QString& key, const QString& defaultValue) override {
    return _store.Value(key).value_or(defaultValue);
  }
  void writeString(const QString& key, const QString& data) override { _store.Write(key, data); }
  void deleteKey(const QString& key) override { _store.Delete(key); }

 private:
  AppStore& _store;
};

using IdCallback = std::function<void(std::optional<QString> id, QString error)>;

// Waits out the delay first, then moves to the device's thread to call back. The answer and the
// identifier are copied at the time of the request, so turning a knob later does not change a
// reply on its way. A failure wins over a replacement: with both `fails` and `instead` set, the
// caller gets no identifier and an error text.
void Answer(SimulatedDevice& device, const SimulatedDevice::IdAnswer& answer, const QString& id, IdCallback done) {
  device.Later(answer.seconds, [&device, answer, id, done = std::move(done)] {
    device.OnDeviceThread([answer, id, done] {
      if (answer.fails) return done(std::nullopt, "the simulated system could not supply the identifier");
      done(answer.instead.value_or(id), {});
    });
  });
}

}  // namespace

std::unique_ptr<AndroidSide::SoloPreferences> LocalAndroidSide::CreateSoloPreferences() {
  return std::make_unique<LocalSoloPreferences>(_device.OwnStore());
}

// The own store is written even without `replicate`. Sister apps that are not installed are
// skipped, so they do not receive the value if they are installed later.
void LocalAndroidSide::writeStringPrefs(const QString& key, const QString& data, bool replicate) {
  if (_device.knobs.providerFails) throw Error("The simulated content provider is out of order");
  _device.OwnStore().Write(key, data);
  if (!replicate) return;
  for (const auto& app : _device.SisterApps()) {
    if (app->IsInstalled()) app->Store().Write(key, data);
  }
}

void LocalAndroidSide::queryStringPrefs(IStringCollector& collector, const QString& key) {
  if (_device.knobs.providerFails) throw Error("The simulated content provider is out of order");
  // An app without the key is still reported, with an empty optional, so the collector can tell a
  // missing value from a missing app.
  collector.add(_device.OwnBundleId(), getProviderVersionCode(), _device.OwnEnvironmentName(),
                _device.OwnStore().Value(key));
  for (const auto& app : _device.SisterApps()) {
    if (!app->IsInstalled()) continue;
    collector.add(app->BundleId(), app->facts.providerVersionCode, app->facts.environmentName, app->Store().Value(key));
  }
}

void LocalAndroidSide::collectDeviceCaps(IDeviceCaps& proxy) {
  if (_device.knobs.deviceCapsFail) throw Error("The simulated device cannot tell its capabilities");
  proxy.setApiLevel(kApiLevel);
  proxy.setMemoryInfo(kTotalMemory, kAvailableMemory, kAdvertisedMemory);
  proxy.setTestInfo(false, false);
}

std::unique_ptr<AndroidSide::WentHomeWatcher> LocalAndroidSide::CreateWentHomeWatcher() {
  if (_device.knobs.watcherFails) throw Error("The simulated went-home watcher is out of order");
  return std::make_unique<LocalWentHomeWatcher>(_device);
}

std::unique_ptr<AndroidSide::ShareServiceConnection> LocalAndroidSide::CreateShareServiceConnection() {
  return std::make_unique<LocalShareServiceConnection>(_device);
}

std::optional<std::vector<AndroidSide::ExitRecord>> LocalAndroidSide::GetHistoricalProcessExitReasons(
    const QString& packageName) {
  // No value means that the device keeps no such records at all, whereas an empty list means that
  // it has none for the package asked about.
  if (!_device.knobs.keepsExitRecords) return std::nullopt;
  if (packageName != _device.OwnBundleId()) return std::vector<ExitRecord>();
  return _device.ExitHistory();
}

void LocalAndroidSide::RequestAdvertisingId(IdCallback done) {
  Answer(_device, _device.knobs.advertisingId, _device.AdvertisingId(), std::move(done));
}

void LocalAndroidSide::RequestAppSetId(IdCallback done) {
  Answer(_device, _device.knobs.appSetId, _device.AppSetId(), std::move(done));
}
