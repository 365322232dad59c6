/*
 * Follows local notifications from the permission request and the schedule to the simulated tray,
 * where they bring up a notice, raise the badge and wait for a tap. The driver moves the clock, so
 * a reminder's due time is reached by Advance or by starting a later run with an offset. What has
 * to outlive a run goes through the profile directory. StartOnDevice comes before any use of the
 * tray or the notification service.
 */
#include <QFile>

#include "engine/Application.h"
#include "engine/time/Time.h"
#include "platform/LocalNotifications.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

const LocalNotifications::Channel kChannel{"default", "Notifications", "Main notifications"};

// The due time is reckoned from the clock at the moment of the call: 5 gives 5000 ms from now, and
// a negative value gives a time already past. The identifier is 3 unless the caller changes it.
LocalNotifications::Notification Reminder(double inSeconds, QString data = {}) {
  return {.identifier = 3,
          .title = "Cash out available!",
          .text = "You can now cash out your points again!",
          .badge = 1,
          .data = std::move(data),
          .fireTime = Time::LocalNow().addMSecs(qRound64(inSeconds * 1000))};
}

// An item that is not shown gives an empty text, so a comparison fails with a message instead of
// reading through a null pointer.
QString ShownText(const Driver& app, const QString& name) {
  const QQuickItem* item = app.Shown(name);
  return item ? item->property("text").toString() : QString();
}

TEST(NotificationTray, AsksOnceThenShowsANotificationAtItsTimeWithANoticeAndTheBadge) {
  // No value means that the permission question is still unanswered, so the first request brings
  // up the dialog.
  Driver app({.notificationsAllowed = std::nullopt});
  StartOnDevice(app);
  NotificationTray& tray = TheDevice().Tray();
  auto& notifications = LocalNotifications::Get();
  notifications.Initialize(kChannel);
  EXPECT_EQ(tray.ChannelName(), "Notifications");

  const Task<bool> asked = notifications.RequestPermissionAsync();
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Notification Permission"); }, 2));
  app.Advance(0.5);
  app.Screenshot("device-notification-permission");
  app.Tap("Allow Notifications");
  EXPECT_TRUE(app.Await(asked));
  // The answer is known by now, so no dialog appears, yet the task still finishes later and not
  // within the call.
  const Task<bool> again = notifications.RequestPermissionAsync();
  EXPECT_FALSE(again.IsFinished());
  EXPECT_TRUE(app.Await(again));
  EXPECT_FALSE(app.Shown("Notification Permission"));

  notifications.Schedule(Reminder(60));
  // 59 of the 60 seconds pass without a notice. The next 1.5 bring the clock to 60.5, half a
  // second past the due time.
  app.Advance(59);
  EXPECT_FALSE(app.Shown("Notification Notice"));
  app.Advance(1.5);
  ASSERT_TRUE(app.Shown("Notification Notice"));
  EXPECT_EQ(ShownText(app, "Notification Notice"), "Cash out available!");
  EXPECT_EQ(tray.Badge(), 1);
  app.Screenshot("device-notification-notice");
  app.Advance(NotificationTray::kNoticeSeconds + 0.5);
  EXPECT_FALSE(app.Shown("Notification Notice"));

  // On the panel, while the app is away: a tap brings it to the front.
  notifications.Schedule(Reminder(5));
  TheDevice().GoHome();
  EXPECT_FALSE(Application::HasFocus());
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Notification Notice"); }, 10)) << "it appears behind no app";
  EXPECT_TRUE(app.Shown("App Badge"));
  app.Advance(0.5);
  app.Screenshot("device-notification-home");
  app.Tap("Notification Notice");
  EXPECT_TRUE(Application::HasFocus());
  EXPECT_THAT(tray.Shown(), SizeIs(1));
  app.PressKey(Qt::Key_F2);
  // A drag from 700 to 450 scrolls by 250. The limit of twelve ends the loop if the row never
  // comes into view.
  for (int drag = 0; drag < 12 && !app.Shown("Restart From Cash out available!"); ++drag) {
    app.Drag({270, 700}, {270, 450});
  }
  app.Advance(1);
  app.Screenshot("device-panel-tray");
  // One entry is left after the tap on the notice, and tapping it in the panel empties the tray.
  TapOnThePanel(app, "Tray Cash out available!");
  EXPECT_THAT(tray.Shown(), IsEmpty());

  // Six seconds go past the due time of five, so a reminder that had escaped the cancelling would
  // be in the tray by then.
  notifications.Schedule(Reminder(5));
  notifications.CancelAllScheduled();
  notifications.ClearBadge();
  app.Advance(6);
  EXPECT_THAT(tray.Shown(), IsEmpty());
  EXPECT_EQ(tray.Badge(), 0);
}

TEST(NotificationTray, ARefusedPermissionKeepsNotificationsOffTheTray) {
  Driver app({.notificationsAllowed = false});
  StartOnDevice(app);
  EXPECT_FALSE(app.Await(LocalNotifications::Get().RequestPermissionAsync()));
  // Due a second ago, so it is handled at once: the tray stays empty and the journal records the
  // notification as blocked.
  LocalNotifications::Get().Schedule(Reminder(-1));
  app.Advance(1);
  EXPECT_THAT(TheDevice().Tray().Shown(), IsEmpty());
  EXPECT_THAT(app.Journal("device"),
              Contains(Json{{"kind", "device"}, {"notification", "blocked"}, {"identifier", 3}}));
}

TEST(NotificationTray, ANotificationKeptOverARestartAppearsAndItsTapStartsTheNextRun) {
  const QTemporaryDir profile;
  // The earlier runs have processes of their own, so nothing kept in memory can reach the next
  // run, just what was written to the profile.
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    StartOnDevice(app);
    LocalNotifications::Get().Schedule(Reminder(120, "from-the-reminder"));
    LocalNotifications::Notification another = Reminder(3600);
    // A different identifier tells the two apart. This one is due after 3600 seconds and stays
    // pending in the later runs.
    another.identifier = 1;
    LocalNotifications::Get().Schedule(another);
  }));
  // Its time passed while the app was closed.
  ASSERT_TRUE(InOtherProcess([&] {
    // The clock starts 300 seconds on, past the reminder's 120 and short of the other's 3600,
    // hence one shown and one pending.
    Driver app({.profile = profile.path(), .startsLater = 300});
    StartOnDevice(app);
    NotificationTray& tray = TheDevice().Tray();
    ASSERT_TRUE(app.WaitUntil([&] { return !tray.Shown().empty(); }, 2));
    EXPECT_THAT(tray.Pending(), SizeIs(1));
    // Appearing in the tray is not a response: nothing is reported until a notification has been
    // opened.
    EXPECT_FALSE(app.Await(LocalNotifications::Get().LastRespondedNotificationAsync()));
    // Stands for a tap made while the app is closed. The next run finds it as the notification
    // that started it.
    tray.RecordOpening(tray.Shown().front().id);
  }));

  Driver app({.profile = profile.path(), .startsLater = 400});
  StartOnDevice(app);
  const auto tapped = app.Await(LocalNotifications::Get().LastRespondedNotificationAsync());
  // FAIL leaves the test here, so the lines below can dereference tapped.
  if (!tapped) FAIL() << "the reminder's tap is reported";
  EXPECT_EQ(tapped->identifier, 3);
  EXPECT_EQ(tapped->data, "from-the-reminder");
  EXPECT_FALSE(app.Await(LocalNotifications::Get().LastRespondedNotificationAsync())) << "reported once";
  EXPECT_THAT(TheDevice().Tray().Shown(), IsEmpty());
  EXPECT_FALSE(QFile::exists(profile.path() + "/device/launch.json")) << "a third run would be told of it again";
}

}  // namespace
