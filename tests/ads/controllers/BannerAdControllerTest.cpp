/*
 * Drives the banner controller through its auto-refresh sequence: Show starts it, a loaded
 * creative waits for its ad-quality verdict, and the banner then stays for an interval before the
 * next one is asked for. Load and verdict may come in either order, so tests call Fill, Analyze
 * and Block by hand to choose it. The sequence ends through Hide, through the owner's
 * DismissBanner or when the owner's token is cancelled. ShowBanner calls are counted to tell a
 * banner really shown from a Show that merely started the sequence.
 */
#include "ads/AdBench.h"
#include "ads/controllers/BannerAdController.h"
#include "engine/scene/Scenes.h"

using namespace testing;
using Result = AdQuality::AnalysisResult;

namespace {

/// Stands in for the ad mediator: banners end when it asks, or when it is gone.
class FakeBannerOwner final : public IBannerOwner {
 public:
  // Linked to _gone, so a token handed out earlier is cancelled as well when Destroy is called.
  ScopedToken DestroyedOrExitedToken() const override {
    return ScopedToken(CancellationSource::Linked({_gone.Token()}));
  }
  // Hides through the controller, so a sequence that asks its owner to dismiss the banner is
  // called back by that request.
  void DismissBanner() override {
    ++dismissals;
    if (controller) controller->Hide();
  }
  void Destroy() const { _gone.Cancel(); }

  // Not owned. Make sets it once the controller exists; until then DismissBanner only counts.
  IAdController* controller = nullptr;
  int dismissals = 0;

 private:
  CancellationSource _gone;
};

class Banners : public AdBench {
 protected:
  // Loads stay open until a test calls Fill, which leaves the order of load and verdict to the
  // test.
  Banners() { mediation.scripts[Unit::Banner].answer = FakeAdMediation::Answer::Hold; }

  std::unique_ptr<BannerAdController> Make() {
    auto banner = std::make_unique<BannerAdController>(Units(), RemoteConfig::Instance(), owner);
    owner.controller = banner.get();
    return banner;
  }

  static AdQuality::IncidentData Verdict(Result result, bool shouldLoadNewAd = false) {
    return FakeAdQuality::Verdict(AdQuality::AdFormat::Banner, "b-1", result, shouldLoadNewAd);
  }

  int BannersShown() const { return mediation.Count("ShowBanner"); }

  FakeBannerOwner owner;
};

TEST_F(Banners, ABannerStaysForItsIntervalAndTheNextOneFollowsOnceItHasPassed) {
  const auto banner = Make();
  // Construction creates the banner and hides it without a LoadBanner. The single LoadBanner
  // counted later is therefore the request for the second creative.
  EXPECT_THAT(mediation.calls, ElementsAre("StopBannerAutoRefresh b-1", "StopBannerAutoRefresh b-1", "CreateBanner b-1",
                                           "SetBannerBackgroundColor b-1 #ff000000", "HideBanner b-1"));
  // True means that the sequence has started, not that a banner is visible; nothing has been
  // loaded yet.
  EXPECT_TRUE(banner->Show("level 1"));
  mediation.Fill(Unit::Banner);
  Pass(2);
  adQuality.Analyze(Verdict(Result::Clean));
  EXPECT_EQ(BannerAdController::NumBannersAnalyzed(), 1);
  EXPECT_EQ(BannersShown(), 1) << "the waiting sequence shows it at once";
  EXPECT_TRUE(mediation.bannerShown);
  EXPECT_EQ(banner->State(), ControllerState::DisplayInterval);

  Pass(10);
  EXPECT_EQ(mediation.Count("LoadBanner"), 1) << "the next one is asked for after the interval";
  EXPECT_TRUE(mediation.bannerShown) << "while the shown one stays";
  mediation.Fill(Unit::Banner);
  EXPECT_EQ(BannersShown(), 1) << "not before its verdict";
  // No verdict comes for the second creative, so the time-out passes first. It is then counted as
  // missed and the banner is shown without one.
  Pass(10);
  EXPECT_EQ(BannerAdController::NumAnalysisMissed(), 1);
  EXPECT_EQ(BannersShown(), 2) << "a verdict that never comes costs the time-out";
  EXPECT_THAT(Lines("showing banner #"), ElementsAre(HasText("#1"), HasText("#2")));

  // Hidden during the interval, the banner it showed is still ready for the next sequence.
  Pass(3);
  banner->Hide();
  EXPECT_FALSE(mediation.bannerShown);
  EXPECT_EQ(banner->State(), ControllerState::Ready);
  // The watch time is 2 + 10 + 10 + 3 = 25 seconds, so it includes the 2 seconds before the first
  // banner appeared. The creative named is the second one, on screen at the end.
  EXPECT_THAT(Sent("ad_dismissed"), ElementsAre(Json::parse(R"({"ad_network_name": "Simulated Network",
                                                "ad_creative_id": "creative-2", "ad_watch_time": 25.0})")));
  EXPECT_THAT(CrashKey("BannerVisible"), ElementsAre("True", "False"));
  banner->Show("");
  // No further Fill was needed: the banner hidden during its interval is used again at once.
  EXPECT_EQ(BannersShown(), 3);
}

TEST_F(Banners, ABlockedCreativeIsNeverShownAndANewOneIsAskedFor) {
  const auto banner = Make();
  banner->Show("");
  mediation.Fill(Unit::Banner);
  Pass(2);
  adQuality.Block(Verdict(Result::Blocked, true));
  EXPECT_THAT(Lines("ad was blocked, ignoring this load"), SizeIs(1));
  EXPECT_EQ(BannersShown(), 0);
  // The block came after the load, so the controller goes back to waiting for another creative,
  // while the sequence keeps running and can show that one later.
  EXPECT_EQ(banner->State(), ControllerState::LoadingAd);
  EXPECT_EQ(mediation.Count("LoadBanner"), 1);
  EXPECT_THAT(Sent("appharbr_ad_analyzed"), ElementsAre(Contains("Blocked"))) << "blocks go under this name";

  Pass(0.5);
  adQuality.Analyze(Verdict(Result::Clean));
  app.StepBy(0.5);
  // The clean verdict is half a second old when its load arrives. It is matched to this load, so
  // the banner appears within the Fill call.
  mediation.Fill(Unit::Banner);
  EXPECT_THAT(Lines("ad load event occured after analyze event"), SizeIs(1));
  EXPECT_EQ(BannerAdController::NumAdQualityOutOfOrder(), 1);
  EXPECT_EQ(BannersShown(), 1) << "a verdict just before the load needs no wait";
}

TEST_F(Banners, ABlockJustBeforeItsLoadLeavesTheBannerLoadingWithoutAnnouncingIt) {
  const auto banner = Make();
  banner->Show("");
  // Here the block comes before the load it belongs to. It has to be remembered, so that the Fill
  // half a second later is discarded instead of making the controller Ready.
  adQuality.Block(Verdict(Result::Blocked, true));
  app.StepBy(0.5);
  mediation.Fill(Unit::Banner);
  EXPECT_THAT(Lines("ad was blocked, ignoring this load"), SizeIs(1));
  EXPECT_EQ(banner->State(), ControllerState::LoadingAd);
  EXPECT_EQ(BannersShown(), 0);
  EXPECT_EQ(BannerAdController::NumAdQualityOutOfOrder(), 1);
}

TEST_F(Banners, AShowWhileTheSequenceWaitsStartsNoSecondOneThatHideWouldMiss) {
  const auto banner = Make();
  EXPECT_TRUE(banner->Show(""));
  // Also returns true, but joins the waiting sequence. A second one would survive the Hide below
  // and show the banner once load and verdict are in.
  EXPECT_TRUE(banner->Show(""));
  banner->Hide();
  mediation.Fill(Unit::Banner);
  adQuality.Analyze(Verdict(Result::Clean));
  Pass(12);
  EXPECT_EQ(BannersShown(), 0);
  EXPECT_THAT(Lines("starting auto-refresh sequence"), SizeIs(1));
  // The load and its verdict are still accepted after Hide, so the next Show has a banner to use.
  EXPECT_EQ(banner->State(), ControllerState::Ready);
}

TEST_F(Banners, TheSequenceEndsOnTheDashboardAndWhenItsOwnerGoes) {
  const auto banner = Make();
  // Load and verdict are both in before Show, so the banner is up as soon as Show returns.
  mediation.Fill(Unit::Banner);
  adQuality.Analyze(Verdict(Result::Clean));
  banner->Show("");
  ASSERT_EQ(BannersShown(), 1);
  app.DefineScene("dashboard", "Item {}");
  app.Await(Scenes::Load("dashboard"));
  Pass(10);
  // The sequence does not hide the banner itself on the dashboard: it asks its owner once, and the
  // owner calls Hide.
  EXPECT_EQ(owner.dismissals, 1);
  EXPECT_FALSE(mediation.bannerShown);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("in dashboard while showing banner ad, dismissing banner")));

  // Leaves the dashboard first, since a sequence does not go on there.
  app.Await(Scenes::Load(Driver::kEmptyScene));
  mediation.Fill(Unit::Banner);
  adQuality.Analyze(Verdict(Result::Clean));
  banner->Show("");
  ASSERT_TRUE(mediation.bannerShown);
  // Cancels the owner's token; the banner is gone by the time the call returns, with no step in
  // between.
  owner.Destroy();
  EXPECT_FALSE(mediation.bannerShown);
  // Each sequence counts its own banners, so the second line says 1 again and not 2.
  EXPECT_THAT(Lines("auto-refresh task finished"), ElementsAre(HasText("showed 1 banners total"), HasText("showed 1")));
}

TEST_F(Banners, ConstructionRefusesAnNaIdAndNoSettings) {
  // Just the banner id is NA here; the other two formats have ordinary ids and do not matter to
  // the refusal.
  EXPECT_THAT([&] { BannerAdController({"r", "i", "NA"}, RemoteConfig::Instance(), owner); },
              Fails<ArgumentError>("banner ad unit id is NA, use BannedAdController instead"));
  EXPECT_THAT([&] { BannerAdController(Units(), nullptr, owner); }, Fails<ArgumentNullError>("remoteConfig"));
}

}  // namespace
