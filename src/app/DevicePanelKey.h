// Opens and closes the simulated device's panel with F2, whatever has the keyboard.
#pragma once

#include <QObject>

class SimulatedDevice;

class DevicePanelKey final : public QObject {
 public:
  DevicePanelKey(QObject& window, SimulatedDevice& device);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SimulatedDevice& _device;
};
