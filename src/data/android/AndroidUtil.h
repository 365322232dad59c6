// The device's capabilities as the app's Android side reports them, collected once per process.
#pragma once

#include <QtGlobal>

namespace AndroidUtil {

struct DeviceCaps {
  int ApiLevel = -1;
  qint64 AvailableMemory = 0;
  bool IsTestHarness = false;
  bool IsUserMonkey = false;
  qint64 AdvertisedMemory = 0;
  qint64 TotalMemory = 0;

  static DeviceCaps Unknown() { return {}; }
};

/// Collected on first use; `Unknown` when that failed.
const DeviceCaps& Capabilities();

}  // namespace AndroidUtil
