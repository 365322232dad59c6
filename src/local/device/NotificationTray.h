// The simulated phone's notification tray: the app's channel, its notifications scheduled for a moment, those shown,
// the badge on its icon, the permission to notify, and the tap that starts the app from a notification.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <map>
#include <optional>
#include <vector>

#include "engine/tasks/TaskSource.h"
#include "local/device/ShownNotice.h"
#include "platform/LocalNotifications.h"
#include "platform/PushMessaging.h"

class SimulatedDevice;

/// Main thread only. It keeps its state in the device's "notifications.json", so that what is scheduled appears also
/// after a restart, and a tap that is to start the next process in "launch.json", which that process takes at once.
class NotificationTray : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The tray belongs to the simulated device")
  /// Newest first, each a map of "id", "title", "text", "time" and "isPush".
  Q_PROPERTY(QVariantList entries READ Entries NOTIFY changed)
  /// Soonest first, each a map of "title" and "time".
  Q_PROPERTY(QVariantList scheduled READ ScheduledEntries NOTIFY changed)
  Q_PROPERTY(int badge READ Badge NOTIFY changed)
  Q_PROPERTY(QString permissionText READ PermissionText NOTIFY changed)
  /// The system's question whether the app may notify, while it shows.
  Q_PROPERTY(bool asksPermission READ AsksPermission NOTIFY changed)
  /// The entry that the notice at the top tells of, while it shows; empty otherwise.
  Q_PROPERTY(QVariantMap notice READ Notice NOTIFY noticeChanged)

 public:
  enum class Permission { NotAsked, Allowed, Denied };

  struct Entry {
    qint64 id = 0;
    LocalNotifications::Notification notification;
    /// Set for a pushed message, which starts the app as that message.
    std::optional<PushMessaging::RemoteMessage> push;
  };

  /// What the tap that started this process opened.
  struct Launch {
    std::optional<LocalNotifications::Response> response;
    std::optional<PushMessaging::RemoteMessage> push;
  };

  /// Of the app's real time.
  static constexpr double kPollSeconds = 0.5;
  static constexpr double kNoticeSeconds = ShownNotice::kSeconds;
  /// Older entries go when more arrive.
  static constexpr int kMostShown = 50;
  static constexpr auto kPushTitle = "Keltrum Solitaire";

  /// Before the device exists: a profile whose player answered the question already, as tests need.
  static void RememberPermission(const QString& profile, bool isAllowed);

  explicit NotificationTray(SimulatedDevice& device, QObject* parent = nullptr);
  ~NotificationTray() override;

  // What the app asks of the system.
  void SetChannel(const LocalNotifications::Channel& channel);
  /// Shows the question the first time; answers in a later frame.
  Task<bool> RequestPermissionAsync();
  void Schedule(const LocalNotifications::Notification& notification);
  void CancelAllDelivered();
  void CancelAllScheduled();
  void ClearBadge();
  /// The tap that started this process, taken from the device when it was made.
  const Launch& LaunchedBy() const { return _launchedBy; }

  /// A pushed message as the system shows it.
  void ShowPush(const PushMessaging::RemoteMessage& message);

  // What the player does.
  /// While the app runs: the entry goes and the app comes to the front.
  Q_INVOKABLE void Tap(qint64 id);
  /// The entry goes, and the next process of the app starts from it.
  void RecordOpening(qint64 id);
  /// The person's way to that: records the tap, and the app restarts with the same arguments.
  Q_INVOKABLE void RestartFrom(qint64 id);
  Q_INVOKABLE void Answer(bool isAllowed);
  Q_INVOKABLE void DismissNotice();
  /// Shows what has fallen due, in the order of their times. The tray does so every moment while the app runs; the
  /// home screen, while the app is paused behind it.
  Q_INVOKABLE void DeliverDue();

  const std::vector<Entry>& Shown() const { return _shown; }
  const std::vector<Entry>& Pending() const { return _scheduled; }
  QVariantList Entries() const;
  QVariantList ScheduledEntries() const;
  int Badge() const { return _badge; }
  Permission CurrentPermission() const { return _permission; }
  QString PermissionText() const;
  bool AsksPermission() const { return _question.has_value(); }
  QVariantMap Notice() const;
  QString ChannelName() const { return _channel.name; }

 signals:
  void changed();
  void noticeChanged();

 private:
  Task<> PollAsync();
  void Show(Entry entry);
  std::vector<Entry>::iterator FindShown(qint64 id);
  void Load();
  void Save() const;
  void TakeLaunch();
  void NoteChange();

  SimulatedDevice& _device;
  QString _file;
  QString _launchFile;
  LocalNotifications::Channel _channel;
  Permission _permission = Permission::NotAsked;
  std::optional<TaskSource<bool>> _question;
  std::vector<Entry> _scheduled;
  std::vector<Entry> _shown;
  qint64 _nextId = 1;
  int _badge = 0;
  Launch _launchedBy;
  ShownNotice _notice{[this] { emit noticeChanged(); }};
};
