/*
 * Runs the app's start-up against fake local notifications and fake pushed messages, and checks
 * what gets scheduled, what counts as a launch and what the crash reports say about it. Reminders
 * requested before start-up ends are queued and then scheduled. Launch data is kept until
 * ProcessPendingLaunchDataFireAndForget hands it to the handler chain, where probe handlers record
 * what they were asked in the static list ChainProbes::asked. Whether a push is a launch depends
 * on its frame, so tests that need one stop at StartUntilSubscribed and the others go on through
 * StartUp.
 */
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/remote_config/RemoteConfig.h"
#include "backend/startup/BackendManager.h"
#include "messaging/ChainProbes.h"
#include "messaging/MessagingFakes.h"
#include "messaging/notifications/GameNotifications.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

// Kept apart from the gtest class so that it can also be built as a plain local object, as the
// tapped-reminder test does inside its other process.
struct NotificationsApp {
  NotificationsApp() {
    ProbeNotificationHandler::Register();
    // The list is static and would otherwise still hold what an earlier test in the same process
    // recorded.
    ChainProbes::asked.clear();
    app.Start(Driver::kEmptyScene);
  }

  /// Until the notifications have subscribed to pushed messages, in the frame before they stop taking them as launches.
  void StartUntilSubscribed() {
    RemoteConfig::EnsureCreated();
    GameNotifications::EnsureCreated();
    ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(true); }));
    ASSERT_TRUE(app.WaitUntil([this] { return push.MessageReceived.ListenerCount() > 0; }));
  }

  // The five frames go past the point up to which a pushed message is taken as a launch, so a push
  // raised after this is an ordinary message.
  void StartUp() {
    StartUntilSubscribed();
    app.Step(5);
  }

  // Cuts one value out of the text that lists all keys: from "LaunchedViaNotification = no" and
  // the lines after it, the first line is kept, then what follows the first " = ", which gives
  // "no". The result is a null string while the key is not set.
  QString LaunchedVia() const {
    const QString keys = CrashReportKeys::GetCurrentlySetKeys();
    const qsizetype at = keys.indexOf("LaunchedViaNotification = ");
    return at < 0 ? QString() : keys.mid(at).section('\n', 0, 0).section(" = ", 1);
  }

  // Members are built before the constructor's body runs, so both fakes exist when Start is
  // called. Being declared after app, they are also destroyed before it.
  Driver app;
  FakeLocalNotifications notifications;
  FakePushMessaging push;
};

class GameNotificationsTest : public Test, protected NotificationsApp {};

TEST_F(GameNotificationsTest, AReminderAskedForEarlyIsScheduledWithItsOwnTimeOnceStartUpEnds) {
  // A time already a minute gone shows that waiting in the queue neither drops the reminder nor
  // moves its fire time.
  const QDateTime passed = Time::LocalNow().addSecs(-60);
  GameNotifications::Schedule(NotificationId::PartyPowerRefilled, passed);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("GameNotifications: queued notification PartyPowerRefilled on ")));
  StartUp();
  ASSERT_THAT(notifications.scheduled, SizeIs(1));
  const LocalNotifications::Notification& refilled = notifications.scheduled[0];
  EXPECT_EQ(refilled.identifier, 2);
  EXPECT_EQ(refilled.title, "🎉 Party Power refilled!");
  EXPECT_EQ(refilled.text, "Come back to play and win MORE Zorvo Points! 🥳");
  EXPECT_EQ(refilled.badge, 1);
  EXPECT_EQ(refilled.data, "");
  EXPECT_EQ(refilled.fireTime, passed);
  // ElementsAre fixes the order as well as the set of calls.
  EXPECT_THAT(notifications.calls, ElementsAre("Initialize default Notifications Main notifications",
                                               "CancelAllDelivered", "RequestPermission", "ClearBadge"));

  // After start-up the request skips the queue and is scheduled within the call, so no frame is
  // run before looking.
  const QDateTime later = Time::LocalNow().addDays(3);
  GameNotifications::Schedule(NotificationId::ComePlayAgain, later);
  ASSERT_THAT(notifications.scheduled, SizeIs(2));
  EXPECT_EQ(notifications.scheduled[1].title, "👑 Come play again!");
  EXPECT_EQ(notifications.scheduled[1].fireTime, later);
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("GameNotifications: scheduled notification ComePlayAgain on ")));
  // A start with neither a tapped reminder nor a push is reported as "no", not left out of the
  // keys.
  EXPECT_EQ(LaunchedVia(), "no");
}

TEST_F(GameNotificationsTest, KindsWithoutTextsAreNotScheduled) {
  StartUp();
  for (const NotificationId kind : {NotificationId::RemoteNotification, NotificationId::Uninitialized}) {
    GameNotifications::Schedule(kind, Time::LocalNow());
    // The expected error names the kind, so the line logged in the first pass cannot satisfy the
    // second.
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
                Contains(HasText("GameNotifications: local notification '" + EnumName(kind) + "' is not recognized")));
  }
  EXPECT_THAT(notifications.scheduled, IsEmpty());
}

TEST_F(GameNotificationsTest, OnlyThePushThatOpenedTheAppIsALaunchAndTheDashboardHandsItOnOnce) {
  // The chain's configuration is replaced before start-up, so that the probe stands in it by the
  // time launch data is handed on. Its answer 'take' makes it accept whatever it is asked.
  app.DefineResource(NotificationEventProcessorConfig::kResourceLocation,
                     "import Probes\nNotificationEventProcessorConfig { handlers: "
                     "[ProbeNotificationHandler { objectName: 'open'; answer: 'take' }] }");
  StartUntilSubscribed();
  push.MessageReceived.Raise(
      {.messageId = "m1", .data = {{"google.c.a.e", "1"}, {"gcm.n.e", "1"}, {"action", "openNotificationCenter"}}});
  EXPECT_TRUE(GameNotifications::IsLaunchDataPending());
  // These frames close the launch window: m1 came inside it, m2 comes after it. Both are logged,
  // but m2 never reaches the probe.
  app.Step(3);
  push.MessageReceived.Raise({.messageId = "m2", .data = {{"action", "later"}}});
  EXPECT_THAT(app.ConsoleLines(),
              IsSupersetOf({"GameNotifications:BackendMessageReceived: m1: action=openNotificationCenter",
                            "GameNotifications:BackendMessageReceived: m2: action=later"}));
  EXPECT_EQ(LaunchedVia(), "RemoteNotification");

  // Two calls in a row, with no frame between them, must not hand the same launch on twice; the
  // probe's list holds one entry, made of its name and the action.
  GameNotifications::ProcessPendingLaunchDataFireAndForget();
  GameNotifications::ProcessPendingLaunchDataFireAndForget();
  app.Step(3);
  EXPECT_THAT(ChainProbes::asked, ElementsAre("open openNotificationCenter"));
  EXPECT_FALSE(GameNotifications::IsLaunchDataPending());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning).filter("was not handled"), IsEmpty());
}

// Both pushes arrive inside the launch window and so wait together. One call hands on both, and
// each failure is logged by itself, giving two errors and nothing left uncaught.
TEST_F(GameNotificationsTest, ALaunchWhoseHandlingFailsIsLoggedAndTheLaunchesAfterItAreStillHandedOn) {
  app.DefineResource(NotificationEventProcessorConfig::kResourceLocation,
                     "import Probes\nNotificationEventProcessorConfig { handlers: "
                     "[ProbeNotificationHandler { objectName: 'broken'; answer: 'fail' }] }");
  StartUntilSubscribed();
  push.MessageReceived.Raise({.messageId = "m1", .data = {{"action", "first"}}});
  push.MessageReceived.Raise({.messageId = "m2", .data = {{"action", "second"}}});
  app.Step(5);

  GameNotifications::ProcessPendingLaunchDataFireAndForget();
  app.Step(3);
  EXPECT_THAT(ChainProbes::asked, ElementsAre("broken first", "broken second"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error).filter("ProcessPendingLaunchDataFireAndForget"), SizeIs(2));
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

// What makes a tapped reminder a launch is its data: with "gift" it is one, with empty data it is
// not. The crash report gets the bare number when there is no data, -1 when the identifier is
// missing too, and the kind's name for a launch.
TEST(GameNotifications, ATappedReminderCarriesNoLaunchButItsKindGoesToTheCrashReports) {
  struct Case {
    std::optional<LocalNotifications::Response> responded;
    QString launchedVia;
    bool isLaunch;
  };
  const Case cases[] = {
      {LocalNotifications::Response{.identifier = 3, .data = ""}, "3", false},
      {LocalNotifications::Response{.identifier = std::nullopt, .data = ""}, "-1", false},
      {LocalNotifications::Response{.identifier = 1, .data = "gift"}, "ComePlayAgain", true},
  };
  for (const Case& test : cases) {
    // Each case has a process of its own, so pending launch data and crash report keys from one
    // start cannot reach the next.
    EXPECT_TRUE(InOtherProcess([&] {
      NotificationsApp fixture;
      // Has to be set before StartUp, during which the response is looked up.
      fixture.notifications.responded = test.responded;
      fixture.StartUp();
      EXPECT_EQ(fixture.LaunchedVia(), test.launchedVia);
      EXPECT_EQ(GameNotifications::IsLaunchDataPending(), test.isLaunch);
      GameNotifications::ProcessPendingLaunchDataFireAndForget();
      fixture.app.Step(3);
      // The app's own chain has no handlers yet.
      EXPECT_THAT(fixture.app.ConsoleLines(Console::Level::Warning).filter("launch data was not handled"),
                  SizeIs(test.isLaunch ? 1 : 0));
    })) << test.launchedVia.toStdString();
  }
}

TEST_F(GameNotificationsTest, CancellingTakesEveryNotificationAwayAndClearsTheBadge) {
  StartUp();
  // Start-up has itself cancelled delivered notifications and cleared the badge, so its calls are
  // dropped first.
  notifications.calls.clear();
  GameNotifications::CancelAllNotifications();
  EXPECT_THAT(notifications.calls, ElementsAre("CancelAllDelivered", "CancelAllScheduled", "ClearBadge"));
}

}  // namespace
