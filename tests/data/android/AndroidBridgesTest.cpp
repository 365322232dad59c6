/*
 * Checks the Android bridges against a simulated device: its capabilities, the callback wrapper
 * and the watcher that tells whether the player went home. Each device test starts the app on the
 * device first, then uses its knobs to make a call fail. A failure must end in a default value and
 * a console line, not in an exception.
 */
#include "data/android/AndroidCallback.h"
#include "data/android/AndroidUserWentHomeWatcher.h"
#include "data/android/AndroidUtil.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

TEST(AndroidUtil, TheDeviceCapabilitiesAreCollectedOnce) {
  Driver app;
  StartOnDevice(app);
  const AndroidUtil::DeviceCaps& caps = AndroidUtil::Capabilities();
  EXPECT_EQ(caps.ApiLevel, 34);
  // The sizes are bytes: 7.5 GiB here, then 3 GiB and 8 GiB. Only 64-bit fields can hold all
  // three.
  EXPECT_EQ(caps.TotalMemory, 8053063680);
  EXPECT_EQ(caps.AvailableMemory, 3221225472);
  EXPECT_EQ(caps.AdvertisedMemory, 8589934592);
  EXPECT_FALSE(caps.IsTestHarness || caps.IsUserMonkey);

  // A new collection would now fail, so the same address shows that the first result was kept.
  TheDevice().knobs.deviceCapsFail = true;
  EXPECT_EQ(&AndroidUtil::Capabilities(), &caps);
}

TEST(AndroidUtil, CapabilitiesThatCannotBeCollectedAreUnknown) {
  Driver app;
  StartOnDevice(app);
  // Set before the first call, because a successful result would be kept and hide the failure.
  TheDevice().knobs.deviceCapsFail = true;
  const AndroidUtil::DeviceCaps& caps = AndroidUtil::Capabilities();
  EXPECT_EQ(caps.ApiLevel, -1);
  EXPECT_EQ(caps.TotalMemory + caps.AvailableMemory + caps.AdvertisedMemory, 0);
  app.Step();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("[AndroidUtil] failed to collect device caps: The simulated device cannot tell "
                                  "its capabilities")));
}

TEST(AndroidCallback, NeedsAnAction) {
  // An empty function is refused on construction, not later when Call runs.
  EXPECT_THAT([] { AndroidCallback({}); }, Fails<ArgumentNullError>("callback"));
  int calls = 0;
  AndroidCallback([&] { ++calls; }).Call();
  EXPECT_EQ(calls, 1);
}

TEST(AndroidUserWentHomeWatcher, TellsWhetherThePlayerWentHomeDuringTheLatestListening) {
  Driver app;
  StartOnDevice(app);
  SimulatedDevice& device = TheDevice();
  const auto visitHome = [&] {
    device.GoHome();
    device.ComeBack();
  };

  // This visit comes before listening starts and must not count.
  visitHome();
  AndroidUserWentHomeWatcher::StartListening();
  EXPECT_FALSE(AndroidUserWentHomeWatcher::DidUserGoHome());
  visitHome();
  AndroidUserWentHomeWatcher::StopListening();
  EXPECT_TRUE(AndroidUserWentHomeWatcher::DidUserGoHome());
  // Starting again forgets the visit of the earlier listening, and the visit after the stop is not
  // counted either.
  AndroidUserWentHomeWatcher::StartListening();
  AndroidUserWentHomeWatcher::StopListening();
  visitHome();
  EXPECT_FALSE(AndroidUserWentHomeWatcher::DidUserGoHome());
}

TEST(AndroidUserWentHomeWatcher, AWatcherThatCannotBeMadeMeansNobodyWentHome) {
  Driver app;
  StartOnDevice(app);
  TheDevice().knobs.watcherFails = true;
  AndroidUserWentHomeWatcher::StartListening();
  TheDevice().GoHome();
  TheDevice().ComeBack();
  // The watcher could be made from here on, but stopping and asking do not try again: the console
  // holds one error and a warning for each of the three calls.
  TheDevice().knobs.watcherFails = false;
  AndroidUserWentHomeWatcher::StopListening();
  EXPECT_FALSE(AndroidUserWentHomeWatcher::DidUserGoHome());
  EXPECT_THAT(
      app.ConsoleLines(Console::Level::Error),
      ElementsAre(HasText("GetWatcher: exception type Error: The simulated went-home watcher is out of order")));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              ElementsAre(HasText("WentHomeWatcher is null, cannot start watching"),
                          HasText("WentHomeWatcher is null, cannot stop watching"),
                          HasText("WentHomeWatcher is null, cannot check if user went home")));
}

}  // namespace
