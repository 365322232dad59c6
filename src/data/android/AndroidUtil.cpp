#include "data/android/AndroidUtil.h"

#include "engine/core/Text.h"
#include "framework/logging/ULog.h"
#include "platform/AndroidSide.h"

namespace AndroidUtil {
namespace {

/// Keeps what the Android side tells it. A figure that it never sets stays 0.
class DeviceCapsProxy final : public AndroidSide::IDeviceCaps {
 public:
  void setApiLevel(int apiLevel) override { _caps.ApiLevel = apiLevel; }
  void setMemoryInfo(qint64 totalMem, qint64 availMem, qint64 advertisedMem) override {
    _caps.TotalMemory = totalMem;
    _caps.AvailableMemory = availMem;
    _caps.AdvertisedMemory = advertisedMem;
  }
  void setTestInfo(bool isTestHarness, bool isUserMonkey) override {
    _caps.IsTestHarness = isTestHarness;
    _caps.IsUserMonkey = isUserMonkey;
  }

  DeviceCaps ToDeviceCaps() const { return _caps; }

 private:
  DeviceCaps _caps{.ApiLevel = 0};
};

DeviceCaps Collect() {
  try {
    DeviceCapsProxy proxy;
    AndroidSide::Get().collectDeviceCaps(proxy);
    return proxy.ToDeviceCaps();
  } catch (...) {
    ULog::LogErrorThreadSafeQueued(
        Format("[{0}] failed to collect device caps: {1}", "AndroidUtil", MessageOf(std::current_exception())));
    return DeviceCaps::Unknown();
  }
}

}  // namespace

const DeviceCaps& Capabilities() {
  // Made once, also when several threads ask first.
  static const DeviceCaps caps = Collect();
  return caps;
}

}  // namespace AndroidUtil
