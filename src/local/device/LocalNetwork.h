// Stands in for the phone's connection: the device's network switch, and real requests while it is on.
#pragma once

#include <QNetworkAccessManager>

#include "local/device/SimulatedDevice.h"
#include "platform/Network.h"

class LocalNetwork final : public Network {
 public:
  explicit LocalNetwork(SimulatedDevice& device) : _device(device) {}

  bool IsInternetReachable() const override { return _device.IsOnline(); }
  /// Offline, it answers with no status in the next frame, without trying.
  Task<Response> GetAsync(QUrl url) override;

 private:
  Task<Response> Request(QUrl url);

  SimulatedDevice& _device;
  std::unique_ptr<QNetworkAccessManager> _manager;
};
