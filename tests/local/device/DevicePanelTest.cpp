#include "engine/Application.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

namespace {

TEST(DevicePanel, F2OpensItOverTheGame) {
  Driver app;
  app.Start();
  FakeSisterAccounts accounts;
  app.PressKey(Qt::Key_F2);
  app.Advance(0.5);
  ASSERT_TRUE(app.Shown("Simulated device"));
  app.Tap("Keltrum Mahjong Installed");
  app.Tap("Keltrum Mahjong Sign In");
  app.Advance(0.5);
  app.Screenshot("device-panel");
  app.Tap("Go Home");
  app.Advance(0.5);
  app.Screenshot("device-home");
  EXPECT_FALSE(Application::HasFocus());
  app.Tap("Open Keltrum Solitaire");
  EXPECT_TRUE(Application::HasFocus());
  app.PressKey(Qt::Key_F2);
  EXPECT_FALSE(app.Shown("Simulated device"));
}

}  // namespace
