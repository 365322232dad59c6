// Stands in for the system's opener of addresses: a web address, or the store's address of an app's page, opens in the
// simulated device's browser, which comes to the front; any other scheme is refused.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/UrlOpener.h"

class LocalUrlOpener final : public UrlOpener {
 public:
  explicit LocalUrlOpener(SimulatedDevice& device) : _device(device) {}

  /// The browser comes to the front in a later frame, as the system switches apps.
  void OpenUrl(const QUrl& url) override;

 private:
  SimulatedDevice& _device;
};
