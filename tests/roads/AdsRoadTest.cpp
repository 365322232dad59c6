// The road of a player whose build shows ads: an ad before each game, a banner after it, and every way an ad can
// fail or be cut short without keeping the player from the table.
#include "ads/mediator/AdMediator.h"
#include "engine/storage/Preferences.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "roads/ReturningPlayer.h"
#include "roads/RoadChecks.h"
#include "support/LocalAds.h"

namespace {

using RoadChecks::IsPlaying;

/// The parameters of each analytics event of that name, in the order they were sent.
std::vector<Json> Events(const Driver& app, const std::string& name) {
  std::vector<Json> found;
  for (const Json& event : app.Journal("analytics")) {
    if (event["name"] == name) found.push_back(event.value("parameters", Json::object()));
  }
  return found;
}

/// A returning player on the dashboard of a build with ads, once the mediation has both full-screen ads in hand.
struct AdsRoad : ReturningPlayer, testing::Test {
  void StartOnTheDashboard() {
    app.Start();
    ASSERT_TRUE(app.WaitUntil(LocalAds::AreFullScreenAdsLoaded, 10));
  }

  GameDriver app{{.profile = profile.path(), .ads = true}};
};

TEST_F(AdsRoad, AWatchedAdLeadsIntoTheGameAndABannerFollowsTheGamesEnd) {
  StartOnTheDashboard();
  app.Tap("Play");
  ASSERT_TRUE(app.WaitUntil([] { return LocalAds::Mediation().IsShowingAd(); }));
  app.Advance(1);
  app.Screenshot("ad-before-play");
  EXPECT_FALSE(IsPlaying()) << "the game waits for the ad";

  app.Advance(LocalAdMediation::kRewardedSeconds);
  app.Tap("Close Ad");
  ASSERT_TRUE(app.WaitUntil(IsPlaying));
  const auto watches = Events(app, "check_ad_watch");
  ASSERT_EQ(watches.size(), 1);
  EXPECT_EQ(watches[0]["watched_ad"], 1);
  EXPECT_EQ(Events(app, "ad_finish").size(), 1);
  EXPECT_FALSE(LocalAds::Mediation().IsBannerShown()) << "no banner during play";

  app.WinAtOnce();
  ASSERT_TRUE(app.WaitUntil([] { return LocalAds::Mediation().IsBannerShown(); }, 15));
  app.Advance(1);
  app.Screenshot("banner-after-win");
  EXPECT_TRUE(app.Shown("Back to dashboard")) << "the banner covers no control";
  EXPECT_EQ(Preferences::GetInt(AdMediator::kAdInProgressKey), 0);
}

/// The kinds of full-screen ad that the mediation was asked to show, in order.
QStringList ShownKinds(const Driver& app) {
  QStringList kinds;
  for (const Json& call : app.Journal("ad_call")) {
    if (call["call"] == "ShowAd") kinds << call["format"].get<QString>();
  }
  return kinds;
}

TEST_F(AdsRoad, ARewardedAdThatIsNotLoadedGivesWayToALoadedInterstitial) {
  StartOnTheDashboard();
  app.Tap("Play");
  ASSERT_TRUE(app.WaitUntil([] { return LocalAds::Mediation().IsShowingAd(); }));
  // The rewarded ad that should follow this one never loads.
  LocalAds::Mediation().knobs.noFill = true;
  app.Advance(LocalAdMediation::kRewardedSeconds);
  app.Tap("Close Ad");
  ASSERT_TRUE(app.WaitUntil(IsPlaying));

  app.Tap("Back");
  app.Tap("Leave Game");
  ASSERT_TRUE(app.WaitUntil([&] { return Driver::HasArrived() && app.Shown("Play"); }));
  app.Advance(AdMediator::kMINIMUM_TIME_BETWEEN_ADS_SECONDS);
  ASSERT_FALSE(AdMediator::Instance()->RewardedAdController()->AdReady());
  app.Tap("Play");
  ASSERT_TRUE(app.WaitUntil([] { return LocalAds::Mediation().IsShowingAd(); }));
  EXPECT_EQ(ShownKinds(app), (QStringList{"Rewarded", "Interstitial"}));
  const auto swaps = Events(app, "ad_not_ready_swap");
  ASSERT_EQ(swaps.size(), 1);
  EXPECT_EQ(swaps[0]["ad_type"], "Rewarded");

  app.Advance(LocalAdMediation::kInterstitialSeconds);
  app.Tap("Close Ad");
  ASSERT_TRUE(app.WaitUntil(IsPlaying));
  EXPECT_EQ(Events(app, "check_ad_watch").size(), 2);
  EXPECT_EQ(AdMediator::Instance()->Cycle().Peek(), AdType::Rewarded) << "the rewarded ad keeps its turn";
}

/// What the mediation gets wrong, and how far the ad got before the player was let through.
struct AdFault {
  const char* name;
  bool LocalAdMediation::Knobs::* knob;
  bool isShowAttempted;
};

void PrintTo(const AdFault& fault, std::ostream* out) {
  *out << fault.name;
}

struct AdFaults : AdsRoad, testing::WithParamInterface<AdFault> {};

TEST_P(AdFaults, StillLetThePlayerPlay) {
  const AdFault& fault = GetParam();
  LocalAds::Mediation().knobs.*fault.knob = true;
  app.Start();
  ASSERT_TRUE(app.WaitUntil([] { return AdMediator::IsReady(); }, 10));
  app.Advance(LocalAdMediation::kLoadSeconds);
  app.Tap("Play");
  ASSERT_TRUE(app.WaitUntil(IsPlaying, 8));
  EXPECT_FALSE(LocalAds::Mediation().IsShowingAd());
  EXPECT_EQ(std::ranges::any_of(app.Journal("ad_call"), [](const Json& call) { return call["call"] == "ShowAd"; }),
            fault.isShowAttempted);
  EXPECT_EQ(Preferences::GetInt(AdMediator::kAdInProgressKey), 0);
}

INSTANTIATE_TEST_SUITE_P(Road, AdFaults,
                         testing::Values(AdFault{"NoFill", &LocalAdMediation::Knobs::noFill, false},
                                         AdFault{"DisplayFails", &LocalAdMediation::Knobs::displayFails, true}),
                         [](const auto& fault) { return fault.param.name; });

TEST(AdsRoadAfterAKill, AnAdCutShortByTheAppsDeathIsSkippedOnceOnTheNextStart) {
  const ReturningPlayer player;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = player.profile.path(), .ads = true});
    earlier.Start();
    ASSERT_TRUE(earlier.WaitUntil(LocalAds::AreFullScreenAdsLoaded, 10));
    earlier.Tap("Play");
    ASSERT_TRUE(earlier.WaitUntil([] { return LocalAds::Mediation().IsShowingAd(); }));
    earlier.Advance(1);
    DieAsIfKilled();
  }));

  GameDriver app({.profile = player.profile.path(), .ads = true});
  app.Start();
  ASSERT_TRUE(app.WaitUntil(LocalAds::AreFullScreenAdsLoaded, 10));
  app.Tap("Play");
  ASSERT_TRUE(app.WaitUntil(IsPlaying, 3)) << "no ad this time";
  EXPECT_EQ(Events(app, "ad_bypass").size(), 1);
  EXPECT_EQ(Preferences::GetInt(AdMediator::kAdInProgressKey), 0);

  app.Tap("Back");
  app.Tap("Leave Game");
  ASSERT_TRUE(app.WaitUntil([&] { return Driver::HasArrived() && app.Shown("Play"); }));
  app.Advance(AdMediator::kMINIMUM_TIME_BETWEEN_ADS_SECONDS);
  app.Tap("Play");
  EXPECT_TRUE(app.WaitUntil([] { return LocalAds::Mediation().IsShowingAd(); })) << "the bypass holds for one play";
}

}  // namespace
