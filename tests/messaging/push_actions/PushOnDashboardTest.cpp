#include <QTemporaryDir>

#include "framework/scenes/SceneChecker.h"
#include "local/device/SimulatedDevice.h"
#include "messaging/chains/NotificationEventProcessorConfig.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/NotificationCenterPopups.h"
#include "messaging/push_actions/PageLoadHold.h"
#include "roads/CentreSteps.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

using CentreSteps::kFirstMessages;

bool CentreIsVisible() {
  return NotificationCenterManager::IsCreated() && NotificationCenterManager::Instance()->IsNotificationCenterVisible();
}

TEST(PushOnDashboard, ATappedPushWaitsBehindTheOverlayAndACentreClosedWhileItLoadsEndsTheOpen) {
  const QTemporaryDir profile;
  CentreSteps::TapAPushInAFirstRun(profile.path());

  Driver app({.profile = profile.path(), .serverSettings = kFirstMessages});
  app.Boot();
  // The centre's page never loads, so the centre stays busy until it is closed.
  const PageLoadHold hold;
  const auto logged = [&](const QString& text) { return !app.ConsoleLines().filter(text).isEmpty(); };

  // From the moment the launch is handed on, the overlay covers the screen until the handler may open the centre.
  bool overlayCame = false;
  bool overlayLeftEarly = false;
  ASSERT_TRUE(app.WaitUntil(
      [&] {
        const bool overlay = app.Shown("Loading Overlay") != nullptr;
        const bool mayOpen = logged("OpenNotificationCenterHandler: popup message found with id 3");
        overlayLeftEarly |= overlayCame && !overlay && !mayOpen;
        overlayCame |= overlay;
        return mayOpen;
      },
      60));
  EXPECT_TRUE(overlayCame);
  EXPECT_FALSE(overlayLeftEarly);
  EXPECT_TRUE(SceneChecker::IsInDashboard());
  ASSERT_TRUE(NotificationCenterPopups::CanPopUp());
  EXPECT_TRUE(app.WaitUntil([&] { return !app.Shown("Loading Overlay"); }, 0.2)) << "the popups are ready";
  EXPECT_TRUE(CentreIsVisible());

  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Notification Centre Close") != nullptr; }, 5));
  app.ClearConsole();
  app.Tap("Notification Centre Close");
  EXPECT_TRUE(app.WaitUntil(
      [&] { return logged("OpenNotificationCenterHandler: notification center was closed while busy, aborting open"); },
      5));
  EXPECT_TRUE(app.WaitUntil([&] { return logged("NotificationCenterPopups: CheckForMessages()"); }, 5))
      << "the popups that waited may come now";
  EXPECT_FALSE(logged("OpenNotificationCenterHandler: notification center loaded, opening"));
  // The launch has been answered: the chain takes the next notification.
  const Task<bool> next = NotificationEventProcessorConfig::Retrieve()->Handle(
      NotificationEventData(LaunchData::Create(std::nullopt, "testAction")), EventArgs::Empty(), false);
  EXPECT_TRUE(app.Await(next, 10));
  EXPECT_THAT(app.ConsoleLines().filter("launch data was not handled"), IsEmpty());
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
}

}  // namespace
