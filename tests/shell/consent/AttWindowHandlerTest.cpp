/*
 * Checks when the tracking window opens and how long it holds up the app. AttWindowWaiter is the
 * measure: KeepWaiting stays true until the terms are agreed, the player has tapped Continue and
 * the system's question is answered, while an Android build does not wait at all. The text of the
 * system version is tested apart from the window.
 */
#include "local/attribution/LocalAttribution.h"
#include "shell/consent/AttWindowHandler.h"
#include "shell/consent/TermsAgreement.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::SizeIs;

namespace {

// The app has to be started before the window is instantiated, so each test creates its Driver,
// with the build it wants, and passes it in.
AttWindowHandler* ShowWindowScene(Driver& app) {
  app.Start(Driver::kEmptyScene);
  return Find::InChildren<AttWindowHandler>(
      app.Instantiate("Rectangle { anchors.fill: parent; color: Theme.felt; AttWindow {} }"));
}

TEST(AttWindow, AnAndroidBuildNeverOpensIt) {
  Driver app({.hasAgreedToTerms = false});
  AttWindowHandler* handler = ShowWindowScene(app);
  AttWindowWaiter waiter(handler);
  EXPECT_FALSE(waiter.KeepWaiting());
  EXPECT_FALSE(handler->IsDisplayed());
}

TEST(AttWindow, InAnIosBuildItWaitsForTheTermsAndThenForThePlayerToContinue) {
  Driver app({.build = {.isIos = true}, .draws = true, .hasAgreedToTerms = false});
  AttWindowHandler* handler = ShowWindowScene(app);
  AttWindowWaiter waiter(handler);
  app.Step();
  // The waiter already holds while the window is not to be seen, because the terms come first.
  EXPECT_TRUE(waiter.KeepWaiting());
  EXPECT_FALSE(app.Shown("Continue"));

  TermsAgreement::Instance()->OnTermsAgreedButtonPressed();
  EXPECT_TRUE(waiter.KeepWaiting());
  app.Advance(0.5);
  EXPECT_TRUE(app.Shown("You're on iOS " + AttWindowHandler::GetDeviceVersion()));
  EXPECT_TRUE(app.Shown("Tracking Panel"));
  app.Screenshot("tracking-permission");
  // Set before the tap, which brings up the question. A refusal is an answer too, so the wait ends
  // with it.
  LocalAttribution::Current()->knobs.trackingStatus = Attribution::kDenied;
  app.Tap("Continue");
  // The window stays until the system's own question has been answered.
  EXPECT_TRUE(waiter.KeepWaiting());
  EXPECT_THAT(app.Journal("attribution_tracking_question"), SizeIs(1));
  ASSERT_TRUE(app.WaitUntil([&] { return !waiter.KeepWaiting(); }, 5));
  EXPECT_FALSE(app.Shown("Continue"));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("user does not consent to app tracking")));

  // The panel is chosen again when SetActivePanel is called, so the changed hook shows in the same
  // window.
  FrameworkHooks::Get().isTablet = [] { return true; };
  handler->SetActivePanel(true);
  EXPECT_TRUE(app.Shown("Tracking Panel for Tablets"));
  EXPECT_FALSE(app.Shown("Tracking Panel"));
}

TEST(AttWindow, TellsTheSystemsVersionWithAtMostOnePoint) {
  // A leading word and everything from the second point on are dropped: "iOS 17.2.1" becomes
  // "17.2". Without a point "17" stays as it is, and empty text gives empty text.
  const std::pair<QString, QString> cases[] = {
      {"iOS 17.2.1", "17.2"}, {"iOS 17.2", "17.2"}, {"iOS 17", "17"}, {"17.2.1.4", "17.2"}, {"", ""}};
  for (const auto& [description, version] : cases) {
    EXPECT_EQ(AttWindowHandler::VersionFrom(description), version) << qPrintable(description);
  }
}

}  // namespace
