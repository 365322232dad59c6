/*
 * Runs the whole app on a simulated device and checks what becomes of links, reminders and tapped
 * push messages. A test builds a profile and a Driver on it, feeds events through TheDevice(), and
 * waits until the console, browser, tray or journal shows the outcome. Expected console strings
 * must match the app's log wording. Where a push is tapped, an earlier app runs in another
 * process, and files under its profile carry the tap to the app under test.
 */
#include "data/config/AppSettings.h"
#include "engine/scene/Scenes.h"
#include "local/device/SimulatedDevice.h"
#include "messaging/notifications/GameNotifications.h"
#include "roads/ReturningPlayer.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

// Matches a substring, case-sensitively, in the lines so far. One match is enough, so a test that
// needs "exactly once" counts the filtered lines instead.
bool Logged(const Driver& app, const QString& text) {
  return !app.ConsoleLines().filter(text).isEmpty();
}

TEST(MessagingRoad, LinksFromTheCommandLineAndTheSystemPassTheLinkChain) {
  const ReturningPlayer player;
  Driver app({.profile = player.profile.path(), .launchLink = "msgcenter://reload?zorvo_code=K7Q2"});
  app.Start();
  ASSERT_TRUE(app.WaitUntil(
      [&] { return Logged(app, "will not open self-targeting link: 'msgcenter://reload?zorvo_code=<hidden>'"); }));

  const QUrl help = AppSettings::WebPageUrl("helpCenter");
  TheDevice().SendLink(help.toString());
  // The address alone could match while the page is still loading or has failed, so the wait also
  // covers both before the screenshot.
  ASSERT_TRUE(app.WaitUntil([&] {
    const DeviceBrowser& browser = TheDevice().Browser();
    return browser.Address() == help.toString() && !browser.IsLoading() && browser.Problem().isEmpty();
  }));
  app.Screenshot("messaging-foreign-link-in-browser");
  // Checked after both links were handled, since an absence proves nothing earlier. The code from
  // the launch link may appear neither here nor anywhere in the serialised journal entries below.
  EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
  for (const std::string kind : {"analytics", "server_call", "crash_key"}) {
    for (const Json& entry : app.Journal(kind)) EXPECT_THAT(entry.dump(), Not(HasSubstr("K7Q2")));
  }
}

TEST(MessagingRoad, TheDashboardPutsItsRemindersInTheTray) {
  const ReturningPlayer player;
  Driver app({.profile = player.profile.path()});
  app.Start();
  const NotificationTray& tray = TheDevice().Tray();
  // Reads the tray afresh at every call, so it can be polled, and keeps duplicates, so that
  // count() tells a replaced reminder from a doubled one.
  const auto kinds = [&] {
    QList<int> pending;
    for (const NotificationTray::Entry& entry : tray.Pending()) pending << entry.notification.identifier;
    return pending;
  };
  // Without this wait the loop below would pass on an empty tray.
  ASSERT_TRUE(app.WaitUntil([&] { return kinds().contains(1) && kinds().contains(2); }));
  for (const NotificationTray::Entry& entry : tray.Pending()) {
    if (entry.notification.identifier != 1) continue;
    EXPECT_EQ(entry.notification.title, "👑 Come play again!");
    // Three days are 259200 seconds; up to a minute either way is allowed for the time between
    // scheduling and this check.
    EXPECT_NEAR(Time::LocalNow().secsTo(entry.notification.fireTime), 3 * 24 * 3600, 60);
  }
  EXPECT_EQ(tray.ChannelName(), "Notifications");

  // Each visit asks again; a later request replaces the reminder still to come, as on the phone.
  const QDateTime later = Time::LocalNow().addDays(4);
  // Four days ahead differs from the three already pending, so the fire time shows which request
  // won.
  GameNotifications::Schedule(NotificationId::ComePlayAgain, later);
  EXPECT_EQ(kinds().count(1), 1);
  EXPECT_EQ(kinds().count(2), 1);
  for (const NotificationTray::Entry& entry : tray.Pending()) {
    if (entry.notification.identifier == 1) EXPECT_EQ(entry.notification.fireTime, later);
  }
}

TEST(MessagingRoad, AStartFromATappedPushWalksTheNotificationChainOnce) {
  const ReturningPlayer player;
  EXPECT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = player.profile.path()});
    earlier.Start();
    // An action in another letter case than any handler's: nobody takes it.
    TheDevice().SendPush({.messageId = "m7", .data = {{"action", "OpenNotificationCenter"}, {"gcm.n.e", "1"}}});
    // Also guarantees that front() below has an entry to return.
    ASSERT_TRUE(earlier.WaitUntil([] { return !TheDevice().Tray().Shown().empty(); }));
    // One that arrives while the app runs is only logged.
    EXPECT_THAT(earlier.ConsoleLines().filter("launch data was not handled"), IsEmpty());
    TheDevice().Tray().RecordOpening(TheDevice().Tray().Shown().front().id);
  }));

  Driver app({.profile = player.profile.path()});
  app.Start();
  ASSERT_TRUE(app.WaitUntil([&] { return Logged(app, "GameNotifications: launch data was not handled"); }));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("NotificationEventProcessorConfig: did not handle Notification: RemoteNotification; "
                               "OpenNotificationCenter")));
  std::vector<Json> opens;
  for (const Json& event : app.Journal("analytics")) {
    if (event["name"] == "push_notification_open") opens.push_back(event["parameters"]);
  }
  // Comparing the whole list proves "once": a second open event would add an element.
  EXPECT_EQ(Json(opens), Json::parse(R"([{"notification_id": "RemoteNotification",
                                          "notification_action": "OpenNotificationCenter"}])"));
}

TEST(MessagingRoad, ALinkHandedOverDuringTheLoadingScreenPassesTheLinkChainOnceTheDashboardIsUp) {
  const ReturningPlayer player;
  Driver app({.profile = player.profile.path()});
  app.Boot();
  ASSERT_TRUE(app.WaitUntil([] { return Scenes::IsLoaded("loading"); }));
  TheDevice().SendLink("msgcenter://reload?zorvo_code=K7Q2");
  app.Step(2);
  EXPECT_TRUE(Logged(app, "a link came before the app listens for links; it is kept"));
  ASSERT_TRUE(app.WaitUntil(Driver::HasArrived));
  ASSERT_TRUE(app.WaitUntil(
      [&] { return Logged(app, "will not open self-targeting link: 'msgcenter://reload?zorvo_code=<hidden>'"); }));
  // Gives a repeated handling time to show before the lines are counted.
  app.Advance(2);
  EXPECT_THAT(app.ConsoleLines().filter("processing deep link: 'msgcenter://reload"), SizeIs(1));
  EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
}

TEST(MessagingRoad, AFirstStartFromATappedPushOpensTheDashboardRatherThanAGame) {
  // The phone's record of the tap; the app has not run on the profile that it starts on.
  const QTemporaryDir phone;
  EXPECT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = phone.path()});
    StartOnDevice(earlier);
    // This action starts with a small letter, unlike the one above that no handler takes.
    TheDevice().SendPush({.messageId = "m8", .data = {{"action", "openNotificationCenter"}}});
    NotificationTray& tray = TheDevice().Tray();
    ASSERT_THAT(tray.Shown(), SizeIs(1));
    tray.RecordOpening(tray.Shown()[0].id);
  }));
  const QTemporaryDir profile;
  // QFile::copy does not create missing directories.
  ASSERT_TRUE(QDir(profile.path()).mkpath("device"));
  // Only the tap record crosses over, so the new profile has nothing else from the earlier run.
  ASSERT_TRUE(QFile::copy(phone.path() + "/device/launch.json", profile.path() + "/device/launch.json"));

  Driver app({.profile = profile.path()});
  app.Start();
  EXPECT_EQ(Scenes::Active()->Name(), "dashboard");
  EXPECT_THAT(app.ConsoleLines().filter("First run detected"), IsEmpty());
  // Without a message id the centre opens on its home page.
  ASSERT_TRUE(
      app.WaitUntil([&] { return Logged(app, "OpenNotificationCenterHandler: popup message found with id "); }));
}

}  // namespace
