// The app's notifications: the local reminders it schedules, and the launches by a notification that wait until the
// dashboard is ready for them.
#pragma once

#include <QDateTime>
#include <QPointer>

#include <deque>
#include <optional>

#include "engine/tasks/Cancellation.h"
#include "framework/lifetime/Singleton.h"
#include "messaging/notifications/LaunchData.h"
#include "messaging/notifications/ScheduledNotification.h"
#include "platform/LocalNotifications.h"
#include "platform/PushMessaging.h"

/// Made at boot and kept for the run. Main thread only.
class GameNotifications : public Singleton<GameNotifications> {
 public:
  static constexpr auto kANDROID_CHANNEL_ID = "default";
  static constexpr auto kANDROID_CHANNEL_NAME = "Notifications";
  static constexpr auto kANDROID_CHANNEL_DESCRIPTION = "Main notifications";

  /// Once, at `when` (local time). Asked before the notifications are ready, it waits for them, time and all.
  static void Schedule(NotificationId which, const QDateTime& when, const QString& payload = {});
  /// Takes every notification of the app off the tray and out of the schedule, and clears the badge.
  static void CancelAllNotifications();
  /// Never makes the notifications.
  static bool IsLaunchDataPending();
  /// Hands the launches to the notification chain, once the notifications are ready; later calls find none.
  static void ProcessPendingLaunchDataFireAndForget();

  /// Its service keys gone, the rest percent-decoded ("+" stays itself). Removes the service keys from `data` too.
  static LaunchData::Payload UnescapeAndStripPushExtras(std::map<QString, QString>& data);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static GameNotifications* Current();
  static Task<> ProcessPendingLaunchData();
  /// One launch through the chain; a launch that nobody takes is warned of.
  static Task<> HandleLaunch(LaunchData launch, CancellationToken token);

  Routine StartUp();
  void RecordLaunch(const std::optional<LocalNotifications::Response>& responded);
  void FinishStartUp();
  void OnBackendMessageReceived(const PushMessaging::RemoteMessage& message);
  void ScheduleNow(const ScheduledNotification& notification) const;
  void ScheduleQueued();

  static inline QPointer<GameNotifications> _current;

  bool _handledInitialBackendMessage = false;
  bool _initialized = false;
  std::deque<LaunchData> _launchDataQueue;
  /// Asked for before start-up ended; scheduled when it does.
  std::deque<ScheduledNotification> _scheduledNotifications;
};
