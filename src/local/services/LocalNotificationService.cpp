/*
 * Forwards the app's notification calls to the simulated device's tray, which holds the channel,
 * the badge and the notifications. The only state kept here is whether the launching tap has been
 * asked for.
 */
#include "local/services/LocalNotificationService.h"

#include "engine/tasks/Wait.h"

void LocalNotificationService::Initialize(const Channel& channel) {
  _device.Tray().SetChannel(channel);
}

void LocalNotificationService::CancelAllDelivered() {
  _device.Tray().CancelAllDelivered();
}

void LocalNotificationService::CancelAllScheduled() {
  _device.Tray().CancelAllScheduled();
}

void LocalNotificationService::ClearBadge() {
  _device.Tray().ClearBadge();
}

Task<bool> LocalNotificationService::RequestPermissionAsync() {
  return _device.Tray().RequestPermissionAsync();
}

Task<std::optional<LocalNotifications::Response>> LocalNotificationService::LastRespondedNotificationAsync() {
  co_await Wait::NextFrame();
  // The exchange marks the question as asked and yields the old value, so the first caller passes
  // and later ones get nothing, even if the first answer was empty.
  if (std::exchange(_hasReported, true)) co_return std::nullopt;
  co_return _device.Tray().LaunchedBy().response;
}

void LocalNotificationService::Schedule(const Notification& notification) {
  _device.Tray().Schedule(notification);
}
