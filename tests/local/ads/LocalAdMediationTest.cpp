/*
 * Follows the simulated ad mediation through its whole life: consent, start, loading, showing,
 * closing, and the banner. The tests call it as the game would, move time on, and compare the
 * notifications collected by AdStandIns, mostly with their order. They also check the effects on
 * the app around it, such as pause, focus, safe area and journal. Answers arrive in later frames,
 * so a call is followed by a step or a wait before its result is read.
 */
#include <QFile>

#include "engine/scene/Stage.h"
#include "local/ads/AdStandIns.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

using Format = AdMediation::FullScreenFormat;

// Starts without the consent that the other tests have from an earlier run, so the consent screen
// stands between the call and the start.
class ConsentFirst : public AdStandIns {
 protected:
  ConsentFirst() : AdStandIns({.hasAgreedToTerms = false}) {}
};

TEST_F(ConsentFirst, TheSdkReportsItsStartOnlyOnceThePlayerHasAgreed) {
  mediation.InitializeSdk({kRewarded});
  EXPECT_FALSE(app.Shown("Ad Consent"));
  app.Advance(1);
  ASSERT_TRUE(app.Shown("Ad Consent"));
  EXPECT_TRUE(
      app.Shown("This game is free because it shows ads. By tapping Agree you accept the terms and the "
                "privacy policy under which ads are chosen and measured."));
  EXPECT_TRUE(app.Shown("Simulated ad SDK"));
  EXPECT_THAT(heard, IsEmpty());
  app.Screenshot("ad-consent");

  app.Tap("Ad Consent Privacy");
  app.Advance(1);
  EXPECT_TRUE(app.Shown("In-App Browser"));
  // The browser opened from the consent screen is closed again so that the Agree button can be
  // tapped.
  TheDevice().InAppBrowser().Close();

  app.Tap("Ad Consent Agree");
  EXPECT_FALSE(app.Shown("Ad Consent"));
  // Agreeing closes the screen at once, but the start is reported only some frames later.
  EXPECT_THAT(heard, IsEmpty());
  ASSERT_TRUE(app.WaitUntil([&] { return !heard.isEmpty(); }));
  EXPECT_THAT(heard, ElementsAre("SdkInitialized true"));
  EXPECT_TRUE(QFile::exists(app.Profile() + "/ads/consent.json"));
}

class Mediation : public AdStandIns {};

TEST_F(Mediation, ALoadIsAnsweredInALaterFrameWithTheWholeAdRecord) {
  StartBoth();
  mediation.LoadAd(Format::Rewarded, kRewarded);
  app.Step();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(mediation.IsAdReady(Format::Rewarded, kRewarded));

  // The time passes in a single step here, and the answer must come all the same.
  app.StepBy(LocalAdMediation::kLoadSeconds);
  EXPECT_EQ(Heard("Loaded"),
            "Loaded Rewarded rw-unit Pebble Ads sim-rewarded-1 0.018 estimated "
            "Simulated default waterfall/600");
  EXPECT_TRUE(mediation.IsAdReady(Format::Rewarded, kRewarded));
  // Readiness belongs to a format and a unit together, so the rewarded unit is not ready as an
  // interstitial.
  EXPECT_FALSE(mediation.IsAdReady(Format::Interstitial, kRewarded));
  // The "ad" object is compared as a whole, so a field added to the record has to be added here
  // too.
  EXPECT_TRUE(HasEntry(app.Journal("ad_notice"),
                       Json::parse(R"({"notice": "Loaded", "format": "Rewarded", "ad": {"adUnitId": "rw-unit",
                         "networkName": "Pebble Ads", "creativeIdentifier": "sim-rewarded-1", "revenue": 0.018,
                         "revenuePrecision": "estimated",
                         "waterfall": {"name": "Simulated default waterfall", "latencyMillis": 600}}})")));
}

TEST_F(Mediation, ALoadBeforeTheStartFails) {
  // The fixture has not started the SDK. The failure comes as a notification like any other, and
  // within two frames instead of after the loading time.
  mediation.LoadAd(Format::Interstitial, kInterstitial);
  app.Step(2);
  EXPECT_THAT(heard, ElementsAre("LoadFailed Interstitial in-unit error -1 The SDK has not started 0"));
}

// One way for the SDK to go wrong. After the load the test waits `seconds`, tries to show the ad
// if `shows` is set, and then expects exactly the lines in `expected`, where an empty list means
// that no answer came.
struct KnobCase {
  const char* name;
  LocalAdMediation::Knobs knobs;
  double seconds;
  std::vector<const char*> expected;
  bool shows = false;
};

class Knobs : public AdStandIns, public WithParamInterface<KnobCase> {};

TEST_P(Knobs, TellTheSdkWhatToGetWrong) {
  StartBoth();
  // Set after the start, so that the case bears only on the load and the showing.
  mediation.knobs = GetParam().knobs;
  mediation.LoadAd(Format::Interstitial, kInterstitial);
  app.Advance(GetParam().seconds);
  if (GetParam().shows) {
    mediation.ShowAd(Format::Interstitial, kInterstitial, std::nullopt, std::nullopt);
    app.Step(2);
  }
  std::vector<std::string> lines;
  for (const auto& line : heard) {
    // The ad quality's notices, which all begin with "Ad", are left out because they are not part
    // of what the knobs change.
    if (!line.startsWith("Ad")) lines.push_back(line.toStdString());
  }
  EXPECT_THAT(lines, ElementsAreArray(GetParam().expected));
  // No case leaves an ad on the screen, not even the failed showing, so the app must have kept its
  // focus.
  EXPECT_TRUE(Application::HasFocus());
}

// The two slow cases bracket a load of 12 seconds: no answer after 6, and after 13 an ad with a
// latency of 12000 milliseconds.
INSTANTIATE_TEST_SUITE_P(
    LocalAdMediation, Knobs,
    Values(KnobCase{"NoFill", {.noFill = true}, 1, {"LoadFailed Interstitial in-unit error 204 No fill 600"}},
           KnobCase{"SlowLoadsStillLoadingWhenTheAppGivesUp", {.slowLoads = true}, 6, {}},
           KnobCase{"SlowLoadsEndLater",
                    {.slowLoads = true},
                    13,
                    {"Loaded Interstitial in-unit Pebble Ads sim-interstitial-1 0.009 estimated "
                     "Simulated default waterfall/12000"}},
           KnobCase{"DisplayFails",
                    {.displayFails = true},
                    1,
                    {"Loaded Interstitial in-unit Pebble Ads sim-interstitial-1 0.009 estimated "
                     "Simulated default waterfall/600",
                     "DisplayFailed Interstitial error -23 The simulated ad could not be displayed 0 in-unit Pebble "
                     "Ads sim-interstitial-1 0.009 estimated Simulated default waterfall/600"},
                    true},
           KnobCase{"Silent", {.silent = true}, 30, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mediation, AFailedStartIsReportedAndMayBeTriedAgain) {
  mediation.knobs.startFails = true;
  mediation.InitializeSdk({kRewarded});
  ASSERT_TRUE(app.WaitUntil([&] { return !heard.isEmpty(); }));
  EXPECT_THAT(heard, ElementsAre("SdkInitialized false"));
  EXPECT_FALSE(mediation.IsInitialized());

  mediation.knobs.startFails = false;
  mediation.InitializeSdk({kRewarded});
  // The failure's line is still in the list, so the second start is the one that brings it to two.
  ASSERT_TRUE(app.WaitUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard.last(), "SdkInitialized true");
}

TEST_F(Mediation, ARewardedAdPausesTheAppUntilItClosesAndRewardsAFullWatch) {
  StartBoth();
  LoadRewarded();
  // Removes the load and its verdict, so that the lists below hold only what the showing causes.
  heard.clear();
  mediation.ShowAd(Format::Rewarded, kRewarded, std::nullopt, "custom-7");
  // The ad is used up by the call itself, before a frame has passed and before anything is
  // reported.
  EXPECT_FALSE(mediation.IsAdReady(Format::Rewarded, kRewarded));
  EXPECT_THAT(heard, IsEmpty());
  app.Step();
  // The revenue is reported when the ad appears and does not depend on how long it is watched.
  EXPECT_THAT(Notices(), ElementsAre("Displayed Rewarded", "RevenuePaid Rewarded"));
  EXPECT_TRUE(Application::IsPaused());
  EXPECT_FALSE(Application::HasFocus());
  ASSERT_TRUE(app.Shown("Full-Screen Ad"));
  app.Advance(0.5);
  EXPECT_TRUE(app.Shown("Reward in 6 s"));
  app.Screenshot("rewarded-ad");

  app.Advance(LocalAdMediation::kRewardedSeconds);
  EXPECT_TRUE(app.Shown("Reward earned"));
  // The app runs again, and hears of the reward, only once the ad has closed.
  EXPECT_THAT(Notices(), SizeIs(2));
  app.Tap("Close Ad");
  EXPECT_FALSE(app.Shown("Full-Screen Ad"));
  app.Step();
  // The reward comes before Hidden, so a listener that acts on the closing already knows whether
  // the player earned it.
  EXPECT_THAT(Notices(),
              ElementsAre("Displayed Rewarded", "RevenuePaid Rewarded", "ReceivedReward Rewarded", "Hidden Rewarded"));
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_TRUE(Application::HasFocus());
  // The journal notes that custom data was given, but not the data.
  EXPECT_TRUE(HasEntry(app.Journal("ad_call"), {{"call", "ShowAd"}, {"hasCustomData", true}}));
  EXPECT_THAT(Json(app.Journal("ad_call")).dump(), Not(HasSubstr("custom-7")));
}

TEST_F(Mediation, AnAdClosedEarlyGrantsNothing) {
  StartBoth();
  for (const auto format : {Format::Rewarded, Format::Interstitial}) {
    const QString unit = format == Format::Rewarded ? kRewarded : kInterstitial;
    mediation.LoadAd(format, unit);
    ASSERT_TRUE(app.WaitUntil([&] { return mediation.IsAdReady(format, unit); }));
    heard.clear();
    mediation.ShowAd(format, unit, std::nullopt, std::nullopt);
    // Both formats are closed after the same time, one second short of a full interstitial, which
    // must also be too short for the rewarded ad.
    app.Advance(LocalAdMediation::kInterstitialSeconds - 1);
    app.Tap("Close Ad");
    app.Step();
    EXPECT_THAT(Notices(), Not(Contains("ReceivedReward Rewarded")));
    EXPECT_THAT(Notices().last().toStdString(), StartsWith("Hidden"));
  }
}

TEST_F(Mediation, AClickOpensTheSponsorsStorePageAndTheAdWaitsWhileThePlayerIsAway) {
  StartBoth();
  LoadRewarded();
  mediation.ShowAd(Format::Rewarded, kRewarded, std::nullopt, std::nullopt);
  app.Advance(2);
  app.Tap("Ad Click");
  EXPECT_TRUE(app.Shown("Home Screen"));
  EXPECT_THAT(TheDevice().Browser().Address().toStdString(), EndsWith("/store/com.tembrix.keltrummahjong"));
  // Two seconds were watched before the click. If the time away counted, this wait would complete
  // the watch, but the ad stands still.
  app.Advance(LocalAdMediation::kRewardedSeconds);
  EXPECT_FALSE(mediation.HasEarnedReward());

  app.Tap("Back To App");
  EXPECT_TRUE(app.Shown("Full-Screen Ad"));
  EXPECT_TRUE(Application::IsPaused());
  // Leaving through the home screen must keep the ad as well, so that it goes on when the app is
  // opened again.
  app.Tap("Ad Go Home");
  EXPECT_TRUE(app.Shown("Home Screen"));
  app.Screenshot("home-during-ad");
  app.Tap("Open Keltrum Solitaire");
  app.Advance(LocalAdMediation::kRewardedSeconds);
  // The reward is earned while the ad is still open, but it is reported only after the ad closes.
  EXPECT_TRUE(mediation.HasEarnedReward());
  app.Tap("Close Ad");
  app.Step();
  // The lines of the load, the showing and the verdict are in the list too, so it is only searched
  // for these three.
  EXPECT_THAT(Notices(), IsSupersetOf({"Clicked Rewarded", "ReceivedReward Rewarded", "Hidden Rewarded"}));
  EXPECT_FALSE(Application::IsPaused());
}

TEST_F(Mediation, TheBannerTakesAStripBelowTheSafeAreaWhileItShows) {
  StartBoth();
  const QRectF safeArea = Stage::Get()->SafeArea();
  mediation.CreateBanner(kBanner, AdMediation::BannerPosition::BottomCenter);
  // Without this, a refresh could add lines of its own to the exact list compared further down.
  mediation.StopBannerAutoRefresh(kBanner);
  ASSERT_TRUE(app.WaitUntil([&] { return !Heard("Loaded Banner").isEmpty(); }));
  // Lets the first banner's verdict arrive now, so that it cannot turn up among the second
  // banner's notices.
  app.Advance(LocalAdQuality::kPromptSeconds);
  EXPECT_FALSE(app.Shown("Ad Banner"));

  mediation.ShowBanner(kBanner);
  app.Step(2);
  ASSERT_TRUE(app.Shown("Ad Banner"));
  // Only the bottom edge moves up. The banner's top then lies where the reduced safe area ends.
  EXPECT_EQ(Stage::Get()->SafeArea(), safeArea.adjusted(0, 0, 0, -LocalAdMediation::kBannerHeight));
  EXPECT_EQ(app.Shown("Ad Banner")->mapRectToScene(QRectF(0, 0, 540, 50)),
            QRectF(0, safeArea.bottom() - LocalAdMediation::kBannerHeight, 540, 50));
  EXPECT_THAT(Notices(), Contains("RevenuePaid Banner"));

  // A new banner takes the old one's place at once, and is paid for.
  heard.clear();
  mediation.LoadBanner(kBanner);
  app.Advance(1);
  EXPECT_THAT(Notices(), ElementsAre("Loaded Banner", "RevenuePaid Banner", "AdAnalyzed Banner"));

  app.Tap("Ad Banner");
  EXPECT_TRUE(app.Shown("Home Screen"));
  app.Tap("Back To App");
  mediation.HideBanner(kBanner);
  app.Step();
  EXPECT_FALSE(app.Shown("Ad Banner"));
  // Hiding gives back exactly the area that was there before.
  EXPECT_EQ(Stage::Get()->SafeArea(), safeArea);
}

}  // namespace
