/*
 * Opens the screens that go with the simulated ad SDKs and reads them by their shown text, the way
 * a person at the device would. Two tests first bring the SDKs into a known state, through loads,
 * switches and verdicts, and compare what the debugger and the dashboard say about it. The third
 * goes the other way: it taps the device panel and checks that the knobs of the mediation and the
 * ad quality follow.
 */
#include "local/ads/AdStandIns.h"
#include "platform/AdNetworkSettings.h"

using namespace testing;

namespace {

class AdScreensTest : public AdStandIns {};

TEST_F(AdScreensTest, TheDebuggerListsTheUnitsTheSwitchesAndTheLatestNotifications) {
  StartBoth();
  AdNetworkSettings::Get().SetAdvertiserIdCollectionEnabled(false);
  AdNetworkSettings::Get().SetDataProcessingOptions({"LDU"});
  mediation.SetUserId("uid-42");
  // No time passes between the two loads, so each keeps the outcome that was set when it was
  // called: the interstitial ends idle without a fill, the rewarded ad ready.
  mediation.knobs.noFill = true;
  mediation.LoadAd(AdMediation::FullScreenFormat::Interstitial, kInterstitial);
  mediation.knobs.noFill = false;
  mediation.LoadAd(AdMediation::FullScreenFormat::Rewarded, kRewarded);
  app.Advance(1.5);

  mediation.ShowMediationDebugger();
  app.Step();
  ASSERT_TRUE(app.Shown("Mediation Debugger"));
  EXPECT_TRUE(app.Shown("Interstitial · Idle\nin-unit\n1 loads · No fill"));
  EXPECT_TRUE(app.Shown("Rewarded · Ready\nrw-unit\n1 loads · Pebble Ads · sim-rewarded-1"));
  EXPECT_TRUE(app.Shown("User id: uid-42"));
  EXPECT_TRUE(app.Shown("Advertiser id collection: off"));
  // This switch was never touched, and the debugger tells that apart from one that was turned off.
  EXPECT_TRUE(app.Shown("Automatic app events: not set"));
  EXPECT_TRUE(app.Shown("Data processing: LDU"));
  EXPECT_TRUE(app.Shown("Loaded · Rewarded · Pebble Ads · sim-rewarded-1"));
  app.Advance(0.5);
  app.Screenshot("mediation-debugger");
  app.Tap("Mediation Debugger Close");
  EXPECT_FALSE(app.Shown("Mediation Debugger"));
  EXPECT_TRUE(HasEntry(app.Journal("ad_call"), {{"sdk", "network_settings"}, {"value", Json::array({"LDU"})}}));
}

TEST_F(AdScreensTest, TheQualityDashboardShowsWhatItWatchesAndItsVerdicts) {
  StartBoth();
  quality.knobs.verdict = LocalAdQuality::Verdict::Blocked;
  // Creating the banner also loads it, so the verdict has to be set before this line.
  mediation.CreateBanner(kBanner, AdMediation::BannerPosition::BottomCenter);
  app.Advance(1.5);
  quality.ShowIntegrationDashboard();
  app.Advance(0.5);
  ASSERT_TRUE(app.Shown("Ad Quality Dashboard"));
  EXPECT_TRUE(app.Shown("Started"));
  EXPECT_TRUE(app.Shown("Banner · bn-unit"));
  EXPECT_TRUE(app.Shown("Blocked · Banner · Pebble Ads · sim-banner-1"));
  app.Screenshot("ad-quality-dashboard");
  app.Tap("Ad Quality Dashboard Close");
  EXPECT_FALSE(app.Shown("Ad Quality Dashboard"));
}

TEST_F(AdScreensTest, TheDevicePanelSetsTheKnobs) {
  app.PressKey(Qt::Key_F2);
  app.Advance(0.5);
  ASSERT_TRUE(app.Shown("Ad Knob No fill"));
  app.Tap("Ad Knob No fill");
  app.Tap("Ad Knob Display fails");
  EXPECT_TRUE(mediation.knobs.noFill);
  EXPECT_TRUE(mediation.knobs.displayFails);
  EXPECT_FALSE(mediation.knobs.slowLoads);
  // A tap moves the knob on to its next value: one tap brings the verdict to Blocked, and two
  // bring the timing to Late.
  app.Tap("Ad Knob Verdict");
  EXPECT_EQ(quality.knobs.verdict, LocalAdQuality::Verdict::Blocked);
  EXPECT_TRUE(app.Shown("Blocked"));
  app.Tap("Ad Knob Verdict comes");
  app.Tap("Ad Knob Verdict comes");
  EXPECT_EQ(quality.knobs.timing, LocalAdQuality::Timing::Late);
  app.Screenshot("device-panel-ads");
}

}  // namespace
