/*
 * Checks how push messages and links from outside reach the app. Both are sent through the
 * simulated device and heard by subscribers of the platform services, in a later frame than the
 * sending. A message that started the app, or a link that came before anyone subscribed, is held
 * back and given to the first subscriber. Links can also arrive from a second start of the program
 * on the same profile, which passes its link to the running app and exits.
 */
#include <QProcess>

#include <future>

#include "engine/Application.h"
#include "engine/time/Time.h"
#include "local/services/LinkHandOver.h"
#include "platform/AppLinks.h"
#include "platform/PushMessaging.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

// The tray entry takes its title from the title among the data.
const PushMessaging::RemoteMessage kPush{
    .messageId = "m-7", .data = {{"action", "openStreakWindow"}, {"google.c.a.e", "1"}, {"title", "Your streak"}}};

/// Every message that reaches the app, and the frame in which it came.
struct Heard {
  // The callback keeps this pointer, so a Heard has to stay where it was constructed for as long
  // as messages may arrive.
  explicit Heard(const Owner& owner) {
    PushMessaging::Get().MessageReceived.Subscribe(owner, [this](const PushMessaging::RemoteMessage& message) {
      messages.push_back(message);
      frames.push_back(Time::FrameCount());
    });
  }

  std::vector<PushMessaging::RemoteMessage> messages;
  // Runs in step with messages: frames[i] is the frame count at which messages[i] came.
  std::vector<qint64> frames;
};

TEST(PushMessages, APushReachesTheRunningAppInALaterFrameAndLandsInTheTray) {
  Driver app;
  StartOnDevice(app);
  const Heard heard(Owner::App());
  TheDevice().SendPush(kPush);
  // Sending does not call the listener directly, so nothing is heard until a frame has run.
  EXPECT_THAT(heard.messages, IsEmpty());
  app.Step();
  ASSERT_THAT(heard.messages, SizeIs(1));
  EXPECT_EQ(heard.messages[0].messageId, "m-7");
  EXPECT_EQ(heard.messages[0].data, kPush.data) << "as sent, with the service's own keys";
  ASSERT_THAT(TheDevice().Tray().Shown(), SizeIs(1));
  EXPECT_EQ(TheDevice().Tray().Shown()[0].notification.title, "Your streak");

  // From the panel, as pairs of a key and a value.
  app.PressKey(Qt::Key_F2);
  TapOnThePanel(app, "Push Data Input");
  // The input is split at the ampersand into pairs and at the equals sign into key and value,
  // giving two entries.
  app.Type("action=open&mid=9");
  app.Tap("Send Push");
  app.Step();
  ASSERT_THAT(heard.messages, SizeIs(2));
  EXPECT_EQ(heard.messages[1].data, (std::map<QString, QString>{{"action", "open"}, {"mid", "9"}}));
}

TEST(PushMessages, ThePushWhoseNotificationStartedTheAppArrivesWithinAFrameOfTheFirstListener) {
  const QTemporaryDir profile;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    StartOnDevice(app);
    TheDevice().SendPush(kPush);
    NotificationTray& tray = TheDevice().Tray();
    ASSERT_THAT(tray.Shown(), SizeIs(1));
    // Marks the push as the one whose notification was tapped, which makes it the next run's
    // starting message.
    tray.RecordOpening(tray.Shown()[0].id);
  }));

  Driver app({.profile = profile.path()});
  StartOnDevice(app);
  // Ten frames pass with nobody listening, which shows that the message waits for a listener and
  // is not lost at startup.
  app.Step(10);
  const qint64 subscribed = Time::FrameCount();
  const Heard first(Owner::App());
  app.Step(2);
  ASSERT_THAT(first.messages, SizeIs(1));
  // With a subscription at frame 10, delivery in frame 10 or 11 passes and in frame 12 fails. Two
  // steps are run so that a late one would still be seen.
  EXPECT_LE(first.frames[0], subscribed + 1);
  EXPECT_EQ(first.messages[0].data, kPush.data);
  EXPECT_THAT(TheDevice().Tray().Shown(), IsEmpty());

  const Heard later(Owner::App());
  app.Step(3);
  EXPECT_THAT(later.messages, IsEmpty()) << "it is the launch's message once";
}

class IncomingLinks : public Test {
 protected:
  IncomingLinks() {
    StartOnDevice(app);
    AppLinks::Get().LinkActivated.Subscribe(Owner::App(), [this](const QString& link) { links << link; });
  }

  /// A second start of the program on this profile, as the person or the system would make it.
  int StartAgain(const QStringList& arguments) {
    QProcess start;
    start.start(KELTRUM_PROGRAM, QStringList{"--profile", app.Profile()} + arguments);
    // Of real time: the program takes a while to start.
    for (int wait = 0; wait < 3000 && start.state() != QProcess::NotRunning; ++wait) {
      // The app keeps stepping between short waits, so that it can take the link while the second
      // process is still running. 3000 waits of 10 ms allow about half a minute.
      app.Step();
      start.waitForFinished(10);
    }
    EXPECT_EQ(start.state(), QProcess::NotRunning);
    if (start.exitCode() != 0) std::printf("%s\n", start.readAllStandardError().constData());
    // A crash gives -1, so it cannot be mistaken for the 0 of a link that was handed over.
    return start.exitStatus() == QProcess::NormalExit ? start.exitCode() : -1;
  }

  Driver app;
  QStringList links;
};

TEST_F(IncomingLinks, ALinkOfASecondStartGoesToTheRunningAppWhichComesToTheFront) {
  EXPECT_EQ(AppLinks::Get().LaunchLink(), "");
  // The app is sent to the background first, as otherwise its coming to the front could not be
  // seen.
  TheDevice().GoHome();
  const QString link = "msgcenter://playSound?sound=chime&zorvo_code=A+B";
  EXPECT_EQ(StartAgain({link}), 0);
  ASSERT_TRUE(app.WaitUntil([&] { return !links.isEmpty(); }, 2));
  EXPECT_EQ(links, QStringList{link}) << "as given, its plus sign too";
  EXPECT_TRUE(Application::HasFocus());
  EXPECT_FALSE(app.Shown("Home Screen"));

  // What is not one link is refused by the second start itself, and by the running app from any other sender.
  EXPECT_NE(StartAgain({"not a link"}), 0);
  EXPECT_NE(StartAgain({"msgcenter://a", "msgcenter://b"}), 0);
  // These go straight to the running app, past the check a second start makes: two links joined by
  // a line break, and one link of 3012 characters.
  for (const QString& sent : {QString("msgcenter://a\nmsgcenter://b"), QString("msgcenter://") + QString(3000, 'x')}) {
    // The sender waits for the running app's answer, and the app answers while this thread steps
    // it. The call therefore runs on another thread and is polled with a zero wait; calling it
    // here would block both sides.
    auto answer = std::async(std::launch::async, [&] { return LinkHandOver::SendToRunningApp(app.Profile(), sent); });
    ASSERT_TRUE(
        app.WaitUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10));
    EXPECT_EQ(answer.get(), LinkHandOver::Outcome::Refused);
  }
  app.Step(2);
  // Still the first link alone: none of the refused texts reached the subscriber.
  EXPECT_THAT(links, SizeIs(1));
  QFile journal(app.Profile() + "/journal.jsonl");
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  EXPECT_FALSE(journal.readAll().contains("zorvo_code")) << "a link may carry a code";
}

TEST(IncomingLink, TheLaunchLinkAndALinkFromThePanel) {
  Driver app({.launchLink = "app://openStreakWindow"});
  StartOnDevice(app);
  // The launch link is read from here and does not come through LinkActivated too, so links ends
  // up holding just the one sent from the panel.
  EXPECT_EQ(AppLinks::Get().LaunchLink(), "app://openStreakWindow");
  QStringList links;
  AppLinks::Get().LinkActivated.Subscribe(Owner::App(), [&](const QString& link) { links << link; });
  app.PressKey(Qt::Key_F2);
  TapOnThePanel(app, "Link Text Input");
  app.Type("zorvomessage://open?x=1");
  app.Tap("Send Link");
  EXPECT_FALSE(app.Shown("Simulated device")) << "the app comes to the front";
  app.Step();
  EXPECT_EQ(links, QStringList{"zorvomessage://open?x=1"});
}

TEST(IncomingLink, OneThatComesBeforeAnyoneListensIsKeptTheNewestOnlyForTheFirstListener) {
  Driver app;
  StartOnDevice(app);
  TheDevice().SendLink("msgcenter://first");
  app.Step(2);
  TheDevice().SendLink("msgcenter://second?zorvo_code=K7Q2");
  app.Step(2);
  // Both links are reported on the console, although the second takes the place of the first. The
  // report leaves out the link itself, as the last check confirms for its code.
  EXPECT_THAT(app.ConsoleLines().filter("a link came before the app listens for links"), SizeIs(2));

  QStringList first;
  AppLinks::Get().LinkActivated.Subscribe(Owner::App(), [&](const QString& link) { first << link; });
  app.Step();
  EXPECT_EQ(first, QStringList{"msgcenter://second?zorvo_code=K7Q2"});
  QStringList later;
  AppLinks::Get().LinkActivated.Subscribe(Owner::App(), [&](const QString& link) { later << link; });
  app.Step(3);
  EXPECT_THAT(later, IsEmpty()) << "it is handed over once";
  EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
}

}  // namespace
