/*
 * Presses keys and taps named controls in a started app, then compares what the panel shows with
 * the state behind it: the device object, the network, the attribution service and files under the
 * profile. The fixture starts the app before a test body runs, and the test then calls Open,
 * because the panel's controls are out of reach until F2 has been pressed. Controls that lie low
 * in the panel are scrolled into view before their first tap.
 */
#include <QFile>

#include "data/android/AndroidUserWentHomeWatcher.h"
#include "engine/Application.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Stage.h"
#include "local/attribution/LocalAttribution.h"
#include "local/device/DeviceFiles.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

class DevicePanelTest : public Test {
 protected:
  DevicePanelTest() { app.Start(); }

  // The fatal assertion returns from this helper alone, so a test carries on after a failed Open
  // and its later expectations fail too.
  void Open() {
    app.PressKey(Qt::Key_F2);
    app.Advance(0.5);
    ASSERT_TRUE(app.Shown("Simulated device"));
  }

  Driver app;
  // Members are initialised in the order of declaration, so this binds after app is constructed
  // but before the constructor's body calls Start.
  SimulatedDevice& device = TheDevice();
};

TEST_F(DevicePanelTest, F2OpensAndClosesItWithoutTakingTheFocus) {
  EXPECT_FALSE(app.Shown("Simulated device"));
  Open();
  EXPECT_TRUE(Application::HasFocus());
  // With Shift held the key is not the panel's: the panel stays open, and the plain F2 that
  // follows closes it.
  app.PressKey(Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_TRUE(app.Shown("Simulated device"));
  app.PressKey(Qt::Key_F2);
  EXPECT_FALSE(app.Shown("Simulated device"));
  Open();
  app.Tap("Close Device Panel");
  EXPECT_FALSE(app.Shown("Simulated device"));
  EXPECT_TRUE(app.Shown("Hint"));
}

TEST_F(DevicePanelTest, EveryControlIsLargeEnoughToTouch) {
  FakeSisterAccounts accounts;
  Open();
  // The sister app's account part is not shown until the app is installed, so the app is installed
  // before the buttons are counted.
  app.Tap("Keltrum Mahjong Installed");
  // isVisible tells whether an item and its parents are set visible, not whether it lies inside
  // the scrolled view, so buttons further down the panel are counted as well.
  QList<AbstractButton*> shown;
  for (QQuickItem* item : Find::Subtree(Find::Named("Device Panel"))) {
    if (auto* button = qobject_cast<AbstractButton*>(item); button && button->isVisible()) shown << button;
  }
  // The network, the home screen, the app's two switches, the close button, the six switches of the ads, the two
  // of the attribution service, the two of the sign-in accounts, the senders of a push and of a link, the three
  // wallets' switches and the clipboard's.
  EXPECT_THAT(shown, SizeIs(21));
  // The shorter side decides: a button of 200 by 43 fails, one of 44 by 44 passes.
  for (const AbstractButton* button : shown) {
    EXPECT_GE(std::min(button->width(), button->height()), 44) << button->objectName().toStdString();
  }
}

TEST_F(DevicePanelTest, TheSignInSwitchesMakeTheAccountChoosersFail) {
  Open();
  // They lie far down the panel, which scrolls.
  TapOnThePanel(app, "Google Sign-In Fails");
  TapOnThePanel(app, "Facebook Sign-In Fails");
  EXPECT_TRUE(device.GoogleAccounts().Fails());
  EXPECT_TRUE(device.FacebookAccounts().Fails());
  // The panel is already scrolled to these switches, so a plain tap reaches this one and turns it
  // off again.
  app.Tap("Google Sign-In Fails");
  EXPECT_FALSE(device.GoogleAccounts().Fails());
}

TEST_F(DevicePanelTest, TheNetworkSwitchTakesTheDeviceOffline) {
  Open();
  app.Tap("Network");
  EXPECT_TRUE(app.Shown("Offline"));
  EXPECT_FALSE(Network::Get().IsInternetReachable());
  // Offline, the call still hands back an open task, and the error arrives with the next frame. A
  // caller therefore cannot expect the result within the call.
  const Task<Network::Response> request = Network::Get().GetAsync(QUrl("http://127.0.0.1:9/"));
  EXPECT_FALSE(request.IsFinished());
  app.Step();
  EXPECT_EQ(request.Result().error, "The simulated device is offline");
  // Read back from disk while the app still runs: the switch is saved when it is tapped, not when
  // the app closes.
  EXPECT_EQ(DeviceFiles::Read(app.Profile() + "/device/device.json")["online"], false);

  app.Tap("Network");
  EXPECT_TRUE(Network::Get().IsInternetReachable());
  // One entry for going offline and one for coming back.
  EXPECT_THAT(app.Journal("device"), SizeIs(2));
}

TEST_F(DevicePanelTest, TheSisterAppIsInstalledSignedInAndRemovedFromThePanel) {
  FakeSisterAccounts accounts;
  Open();
  EXPECT_FALSE(app.Shown("Keltrum Mahjong Account"));
  app.Tap("Keltrum Mahjong Installed");
  SisterApp& mahjong = *device.Sister(Apps::kMahjong);
  EXPECT_TRUE(mahjong.IsInstalled());
  EXPECT_TRUE(app.Shown("Signed out"));

  app.Tap("Sign in");
  // Signing in is waited for, since its result need not be there when the tap returns.
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Signed in as standard1"); }));
  EXPECT_EQ(mahjong.Store().Value("sharedSignInUid"), "standard1");
  // Accepts the first ten seconds after noon. Three digits of milliseconds are followed by four
  // zeros, which makes seven decimals, as in 12:00:03.2500000Z.
  EXPECT_THAT(mahjong.Store().Value("sharedSignInTs").value_or("").toStdString(),
              MatchesRegex(R"(2026-03-02T12:00:0[0-9]\.[0-9]{3}0000Z)"));
  const QString storeFile = app.Profile() + "/device/com.tembrix.keltrummahjong.json";
  EXPECT_TRUE(QFile::exists(storeFile));
  app.Screenshot("device-panel");

  app.Tap("Sign out");
  EXPECT_TRUE(app.Shown("Signed out"));
  EXPECT_FALSE(mahjong.Store().Has("sharedSignInUid"));
  // The switch that installed the app also removes it, and the app's store file goes with it.
  app.Tap("Keltrum Mahjong Installed");
  EXPECT_FALSE(mahjong.IsInstalled());
  EXPECT_FALSE(QFile::exists(storeFile));
}

TEST_F(DevicePanelTest, GoingHomeTakesTheFocusUntilThePlayerComesBack) {
  std::vector<bool> focus;
  Application::FocusChanged.Subscribe(Owner::App(), [&](bool hasFocus) { focus.push_back(hasFocus); });
  // The watcher has to be listening before the app is left, as its answer at the end of the test
  // rests on having heard the departure.
  AndroidUserWentHomeWatcher::StartListening();
  Open();
  app.Tap("Go Home");
  EXPECT_TRUE(Application::IsPaused());
  ASSERT_TRUE(app.Shown("Home Screen"));
  app.Screenshot("device-home");

  app.Tap("Open Keltrum Solitaire");
  EXPECT_FALSE(app.Shown("Home Screen"));
  EXPECT_FALSE(Application::IsPaused());
  // Exactly one loss and one return, in that order. The subscription was made before Open, so an
  // event caused by opening the panel would show up here as an extra element.
  EXPECT_THAT(focus, ElementsAre(false, true));
  EXPECT_TRUE(AndroidUserWentHomeWatcher::DidUserGoHome());
  EXPECT_TRUE(app.Shown("Simulated device"));
}

}  // namespace

namespace {

TEST_F(DevicePanelTest, ItsAttributionSectionTellsTheSimulatedServiceHowToAnswer) {
  Open();
  // Far down: the player scrolls the panel to reach it.
  ASSERT_TRUE(ScrollPanelTo(app, "Attribution Device Id"));
  ASSERT_TRUE(app.Shown("Attribution service (simulated)"));
  app.Screenshot("device-panel-attribution");
  app.Tap("Attribution Events");
  // One tap moves the outcome to FailsAndRetries, and the button's label has to follow the knob.
  EXPECT_EQ(LocalAttribution::Current()->knobs.outcome, LocalAttribution::Outcome::FailsAndRetries);
  EXPECT_TRUE(app.Shown("Fail, retried"));
  app.Tap("Attribution Device Id");
  EXPECT_TRUE(LocalAttribution::Current()->knobs.hasNoDeviceId);
}

}  // namespace
