/*
 * Starts the app from a push that was tapped in an earlier run and follows it to its message, then
 * through the popups that had to wait. The earlier run and this one share a profile folder,
 * through which the tapped push reaches the second start. Closing the centre is what releases the
 * rest: the reward configuration is fetched again and the popups come in turn. At the end the link
 * and push chains must still move.
 */
#include "engine/web/WebView.h"
#include "framework/scenes/SceneChecker.h"
#include "local/device/SimulatedDevice.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/NotificationCenterPopups.h"
#include "roads/CentreSteps.h"
#include "roads/ChainSteps.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/RealTime.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

using CentreSteps::Centre;
using CentreSteps::kFirstMessages;
using CentreSteps::ShowsItsPage;

// An entry without a function counts as an empty name, so it is passed over and does not throw.
int FetchesOfRewardConfig(const Driver& app) {
  return static_cast<int>(std::ranges::count_if(app.Journal("server_call"), [](const Json& call) {
    return call.value("function", "") == "zorvosdk-userRewardConfig";
  }));
}

TEST(PushRoad, AStartFromATappedPushLandsOnItsMessageAndClosingItLeavesTheChainsFree) {
  // Declared before the app, so the folder is removed only after the app has been destroyed.
  const QTemporaryDir profile;
  CentreSteps::TapAPushInAFirstRun(profile.path());

  Driver app({.profile = profile.path(), .draws = true, .serverSettings = kFirstMessages});
  app.Start();
  ASSERT_TRUE(SceneChecker::IsInDashboard());
  ASSERT_TRUE(
      WaitInRealTime(app, [&] { return ShowsItsPage() && Centre().WebView()->View()->Url().path() == "/nc/push/3/"; }));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("OpenNotificationCenterHandler: popup message found with id 3")));
  EXPECT_THAT(Centre().WebView()->View()->Url().query().toStdString(), HasSubstr("mid=3"));
  app.Advance(0.5);
  EXPECT_TRUE(app.Shown("Notification Centre Header")) << "on the dashboard the centre has its header";
  // The web engine paints on real time.
  (void)WaitInRealTime(app, [] { return false; }, 1.5);
  app.Screenshot("push-centre-on-dashboard");

  // The start has its own fetches, so the number is taken just before the tap, and one more than
  // that shows a fetch after the close.
  const int fetchesBefore = FetchesOfRewardConfig(app);
  app.Tap("Notification Centre Close");
  ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible(); }, 5));
  ASSERT_TRUE(app.WaitUntil([&] { return FetchesOfRewardConfig(app) > fetchesBefore; }, 10))
      << "closing it refreshes the reward configuration";
  // The popups that waited come next, one at a time.
  for (int popup = 1; popup <= 2; ++popup) {
    ASSERT_TRUE(WaitInRealTime(app, ShowsItsPage)) << "popup " << popup;
    app.Advance(0.5);
    app.Tap("Notification Centre Popup Close");
    ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible(); }, 5));
  }
  ASSERT_TRUE(WaitInRealTime(app, [] { return !NotificationCenterPopups::Instance()->PopUpDisplayed(); }));
  // The console has not been cleared since the start, so this covers the launch as well as all
  // that followed.
  EXPECT_THAT(app.ConsoleLines().filter("launch data was not handled"), IsEmpty());

  ChainSteps::ExpectTheChainsStillWalk(app);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
