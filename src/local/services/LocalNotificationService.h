// Stands in for the system's local notifications: the simulated phone's tray.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/LocalNotifications.h"

class LocalNotificationService final : public LocalNotifications {
 public:
  explicit LocalNotificationService(SimulatedDevice& device) : _device(device) {}

  void Initialize(const Channel& channel) override;
  void CancelAllDelivered() override;
  void CancelAllScheduled() override;
  void ClearBadge() override;
  Task<bool> RequestPermissionAsync() override;
  /// The tap that started this process, reported to the first question alone.
  Task<std::optional<Response>> LastRespondedNotificationAsync() override;
  void Schedule(const Notification& notification) override;

 private:
  SimulatedDevice& _device;
  bool _hasReported = false;
};
