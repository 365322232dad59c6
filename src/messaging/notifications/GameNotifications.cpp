/*
 * Schedules local reminders and collects the launches that came through a notification, holding
 * both back until start-up has finished. `StartUp` readies the local service, waits for the
 * backend, listens for the pushed message that opened the app and reads the notification last
 * responded to. `FinishStartUp` then sets `_initialized`, which releases the queued reminders and
 * the launch processing. Launches gather in `_launchDataQueue` until `ProcessPendingLaunchData`
 * takes the whole queue and passes them one by one through the notification chain.
 */
#include "messaging/notifications/GameNotifications.h"

#include <QUrl>

#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/startup/BackendManager.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "framework/analytics/AnalyticsEvents.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "messaging/chains/NotificationEventProcessorConfig.h"

namespace {

// The dot is part of the prefix and letter case counts: "google.x" is a service key, "googlex" and
// "Google.x" are not.
bool IsServiceKey(const QString& key) {
  return key.startsWith("google.") || key.startsWith("gcm.");
}

/// Percent sequences only: a pushed "+" is a plus, as the sender wrote it.
QString Unescape(const QString& text) {
  // For example "a%20b+c" becomes "a b+c".
  return QUrl::fromPercentEncoding(text.toUtf8());
}

// The map keeps its keys sorted, so the entries b=2 and a=1 come out as "a=1,b=2".
QString Joined(const LaunchData::Payload& payload) {
  QStringList entries;
  for (const auto& [key, value] : payload) entries << key + "=" + value;
  return entries.join(',');
}

void LogIfConsoleIsOn(const QString& line) {
  if (Console::IsEnabled()) Console::Log(line);
}

}  // namespace

void GameNotifications::Schedule(NotificationId which, const QDateTime& when, const QString& payload) {
  EnsureCreated();
  // Checked before queueing, so a kind without texts, such as `RemoteNotification`, is refused at
  // once and not after start-up.
  if (!LocalNotificationLookup::Find(which)) {
    Console::Error(Format("GameNotifications: local notification '{0}' is not recognized", EnumName(which)));
    return;
  }
  GameNotifications* self = Current();
  if (!self) return;
  const ScheduledNotification notification{.ID = which, .ScheduledTime = when, .Data = payload};
  const QString at = when.toString(Qt::ISODate);
  // Before `FinishStartUp` sets this flag a reminder only joins the queue; it later comes through
  // this method again with its original time.
  if (self->_initialized) {
    self->ScheduleNow(notification);
    LogIfConsoleIsOn(Format("GameNotifications: scheduled notification {0} on {1}", EnumName(which), at));
  } else {
    self->_scheduledNotifications.push_back(notification);
    LogIfConsoleIsOn(Format("GameNotifications: queued notification {0} on {1} until initialization completes",
                            EnumName(which), at));
  }
}

void GameNotifications::CancelAllNotifications() {
  LocalNotifications& service = LocalNotifications::Get();
  service.CancelAllDelivered();
  service.CancelAllScheduled();
  service.ClearBadge();
  // A reminder asked for before start-up ended would otherwise be scheduled after the cancel.
  if (GameNotifications* self = Current()) self->_scheduledNotifications.clear();
}

bool GameNotifications::IsLaunchDataPending() {
  // False can also mean that start-up has not recorded the launch yet: the queue is filled only by
  // `OnBackendMessageReceived` and `RecordLaunch`.
  const GameNotifications* self = IsCreated() ? Current() : nullptr;
  return self && !self->_launchDataQueue.empty();
}

void GameNotifications::ProcessPendingLaunchDataFireAndForget() {
  TaskExtensions::FireAndForget(ProcessPendingLaunchData());
}

Task<> GameNotifications::HandleLaunch(LaunchData launch, CancellationToken token) {
  NotificationEventProcessorConfig* chain = NotificationEventProcessorConfig::Retrieve();
  if (!chain) co_return;
  const NotificationEventData event(launch);
  // Sent before the chain runs, so the opening is counted even when handling fails, is cancelled
  // or finds no taker.
  AnalyticsEvents::SendAppOpenedUsingNotification({.notificationId = EnumName(event.ID()), .action = event.Action()});
  const bool handled = co_await Tasks::UnlessCancelled(chain->Handle(event, EventArgs::Empty(), false), token);
  if (!handled) Console::Warning("GameNotifications: launch data was not handled: " + launch.ToString());
}

LaunchData::Payload GameNotifications::UnescapeAndStripPushExtras(std::map<QString, QString>& data) {
  std::erase_if(data, [](const auto& entry) { return IsServiceKey(entry.first); });
  LaunchData::Payload cleaned;
  // Keys that decode to the same text share one entry, and the later in raw order wins: "%61"
  // sorts before "a", so the value of "a" stays.
  for (const auto& [key, value] : data) cleaned[Unescape(key)] = Unescape(value);
  return cleaned;
}

void GameNotifications::OnCreate() {
  Singleton::OnCreate();
  if (WasInitialized()) _current = this;
}

void GameNotifications::OnStart() {
  StartRoutine(StartUp());
}

// Null until `OnCreate` has stored an instance and again once that instance is no longer live, so
// the result has to be looked up anew after a wait.
GameNotifications* GameNotifications::Current() {
  return IsLive(_current.data()) ? _current.data() : nullptr;
}

Routine GameNotifications::StartUp() {
  LocalNotifications& service = LocalNotifications::Get();
  service.Initialize({kANDROID_CHANNEL_ID, kANDROID_CHANNEL_NAME, kANDROID_CHANNEL_DESCRIPTION});
  // Clears the tray only; reminders that an earlier run left in the schedule stay there.
  service.CancelAllDelivered();
  co_await Wait::Until([] { return BackendManager::IsReady(false); });

  PushMessaging::Get().MessageReceived.Subscribe(this, &GameNotifications::OnBackendMessageReceived);
  // The service hands over the message that started the app in the frame after this subscription, in whichever phase
  // of that frame: the whole frame is waited out before later messages count as arriving while the app runs.
  co_await Wait::NextFrame();
  co_await Wait::EndOfFrame();

  // From here on `OnBackendMessageReceived` queues nothing more. The flag is set ahead of the
  // permission request, because a message that arrives during that wait did not open the app.
  _handledInitialBackendMessage = true;
  try {
    co_await service.RequestPermissionAsync();
    RecordLaunch(co_await service.LastRespondedNotificationAsync());
  } catch (...) {
    ULog::Log(std::current_exception(), "GameNotifications:StartUp", false, true);
  }
  // Runs after a failure above too: otherwise `_initialized` would stay false, and the queued
  // reminders and launches would wait without end.
  FinishStartUp();
}

void GameNotifications::RecordLaunch(const std::optional<LocalNotifications::Response>& responded) {
  // A response without data is not handed to the chain; it shows only in the crash key below.
  if (responded && !responded->data.isEmpty()) {
    _launchDataQueue.push_back(LaunchData::Create(responded->identifier, responded->data));
  }
  // The front of the queue decides, so a pushed message comes before the response appended above.
  // With an empty queue the value is "no" when there was no response, otherwise its raw
  // identifier: 3 without data gives "3", and a missing identifier gives "-1".
  QString launchedVia;
  if (!_launchDataQueue.empty()) {
    launchedVia = EnumName(_launchDataQueue.front().ID());
  } else if (!responded) {
    launchedVia = "no";
  } else {
    launchedVia = QString::number(responded->identifier.value_or(-1));
  }
  CrashReportKeys::Set(CrashReportKeys::Key::LaunchedViaNotification, launchedVia);
}

void GameNotifications::FinishStartUp() {
  LocalNotifications::Get().ClearBadge();
  // Set before the loop because `Schedule` looks at it: with the flag still false, the reminders
  // would go straight back into the queue. The exchange empties the member first, so the loop
  // walks a deque of its own.
  _initialized = true;
  for (const ScheduledNotification& queued : std::exchange(_scheduledNotifications, {})) {
    Schedule(queued.ID, queued.ScheduledTime, queued.Data);
  }
}

void GameNotifications::OnBackendMessageReceived(const PushMessaging::RemoteMessage& message) {
  try {
    // A copy, since `UnescapeAndStripPushExtras` removes the service keys from the map it is
    // given.
    std::map<QString, QString> data = message.data;
    const LaunchData::Payload payload = UnescapeAndStripPushExtras(data);
    LogIfConsoleIsOn("GameNotifications:BackendMessageReceived: " + message.messageId + ": " + Joined(payload));
    // One that arrives while the app runs is not what opened it.
    if (_handledInitialBackendMessage) return;
    // Without an identifier `LaunchData::Create` makes this a `RemoteNotification`.
    _launchDataQueue.push_back(LaunchData::Create(std::nullopt, "", payload));
  } catch (...) {
    ULog::Log(std::current_exception(), "GameNotifications:OnBackendMessageReceived", false, true);
  }
}

void GameNotifications::ScheduleNow(const ScheduledNotification& notification) const {
  // `Schedule` refused a notification without texts when it was asked for.
  const auto texts = LocalNotificationLookup::Find(notification.ID);
  if (!texts) return;
  // The kind's number is the identifier: `PartyPowerRefilled` goes out as 2, and `RecordLaunch`
  // reads a 2 that comes back as that kind again.
  LocalNotifications::Get().Schedule({.identifier = static_cast<int>(notification.ID),
                                      .title = texts->title,
                                      .text = texts->body,
                                      .badge = 1,
                                      .data = notification.Data,
                                      .fireTime = notification.ScheduledTime});
}

Task<> GameNotifications::ProcessPendingLaunchData() {
  try {
    if (!IsCreated()) {
      EnsureCreated();
      // The app may stop playing during this frame, in which case no launch is handed on.
      co_await Wait::NextFrame();
      if (!Application::IsPlaying()) co_return;
    }
    const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(Current());
    const CancellationToken token = lifetime.Token();
    // Ends on cancellation or the loss of the instance as well as on readiness, so the wait cannot
    // hang on an object that has gone. The instance is then looked up again before its queue is
    // touched.
    co_await Wait::Until([&token] { return token.IsCancelled() || !Current() || Current()->_initialized; });
    GameNotifications* self = Current();
    if (token.IsCancelled() || !self) co_return;
    // Taken, so that the launches are handed over once.
    const std::deque<LaunchData> launches = std::exchange(self->_launchDataQueue, {});
    if (launches.empty()) co_return;

    // A launch whose handling fails is logged, and the launches after it are still handed on.
    for (const LaunchData& launch : launches) {
      const auto handled = co_await HandleLaunch(launch, token).Settled();
      // Cancellation ends the whole run without a log entry; launches still left in the local
      // queue are dropped with it.
      if (ErrorAs<CancelledError>(handled.Failure())) co_return;
      if (handled.Failed()) ULog::Log(handled.Failure(), "ProcessPendingLaunchDataFireAndForget", false, true);
    }
  } catch (...) {
    const auto error = std::current_exception();
    if (!ErrorAs<CancelledError>(error)) ULog::Log(error, "ProcessPendingLaunchDataFireAndForget", false, true);
  }
}
