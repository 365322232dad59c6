// Stands in for the platform's in-app browser: a labelled browser sheet over the app, showing the local server's pages.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/InAppBrowser.h"

class LocalInAppBrowser final : public InAppBrowser {
 public:
  explicit LocalInAppBrowser(SimulatedDevice& device) : _device(device) {}

  /// The sheet opens in a later frame. Any other scheme than a web or store address is refused, with an error on the
  /// console.
  void OpenURL(const QUrl& url, const Options& options) override;
  bool IsOpen() const override;
  void ClearCache() override;

 private:
  SimulatedDevice& _device;
};
