/*
 * Checks how the simulated ad quality service judges loaded ads and how its verdict acts on the
 * mediation. The knobs set which verdict comes and when, a load sets it off, and the tests compare
 * the notices of both SDKs in one list, so that their order shows. The rest covers blocked ads,
 * units that nobody watches, the API key's absence from the journal, and a start that never
 * completes.
 */
#include <QFile>
#include <QRegularExpression>

#include "local/ads/AdStandIns.h"

using namespace testing;

namespace {

using Format = AdMediation::FullScreenFormat;
using Timing = LocalAdQuality::Timing;
using Verdict = LocalAdQuality::Verdict;

// A verdict with its timing, how long to wait after the load, and the complete list of notices in
// order.
struct VerdictCase {
  const char* name;
  Verdict verdict;
  Timing timing;
  double seconds;
  std::vector<const char*> expected;
};

class Verdicts : public AdStandIns, public WithParamInterface<VerdictCase> {};

TEST_P(Verdicts, ComeBeforeAfterOrWithoutTheLoad) {
  StartBoth();
  quality.knobs = {.verdict = GetParam().verdict, .timing = GetParam().timing};
  mediation.LoadAd(Format::Interstitial, kInterstitial);
  app.Advance(GetParam().seconds);
  EXPECT_THAT(Notices(), ElementsAreArray(GetParam().expected));
}

// A late verdict falls between 11 and 13 seconds, so the same knobs give two different lists.
// Blocked replaces AdAnalyzed with AdBlocked, and both Reported and Blocked are followed by an
// AdIncident.
INSTANTIATE_TEST_SUITE_P(
    LocalAdQuality, Verdicts,
    Values(VerdictCase{"PromptAfterTheLoad",
                       Verdict::Clean,
                       Timing::AfterLoad,
                       1.5,
                       {"Loaded Interstitial", "AdAnalyzed Interstitial"}},
           VerdictCase{"BeforeTheLoad",
                       Verdict::Clean,
                       Timing::BeforeLoad,
                       1.5,
                       {"AdAnalyzed Interstitial", "Loaded Interstitial"}},
           VerdictCase{"LaterThanTheAppWaits", Verdict::Clean, Timing::Late, 11, {"Loaded Interstitial"}},
           VerdictCase{
               "LateStillComes", Verdict::Clean, Timing::Late, 13, {"Loaded Interstitial", "AdAnalyzed Interstitial"}},
           VerdictCase{"Missing", Verdict::Clean, Timing::Missing, 30, {"Loaded Interstitial"}},
           VerdictCase{"Reported",
                       Verdict::Reported,
                       Timing::AfterLoad,
                       1.5,
                       {"Loaded Interstitial", "AdAnalyzed Interstitial", "AdIncident Interstitial"}},
           VerdictCase{"Blocked",
                       Verdict::Blocked,
                       Timing::AfterLoad,
                       1.5,
                       {"Loaded Interstitial", "AdBlocked Interstitial", "AdIncident Interstitial"}}),
    [](const auto& info) { return std::string(info.param.name); });

class Quality : public AdStandIns {};

TEST_F(Quality, ABlockedCreativeIsNeverShownWhetherTheBlockCameFirstOrLast) {
  StartBoth();
  quality.knobs.verdict = Verdict::Blocked;
  for (const auto timing : {Timing::BeforeLoad, Timing::AfterLoad}) {
    quality.knobs.timing = timing;
    heard.clear();
    mediation.LoadAd(Format::Rewarded, kRewarded);
    app.Advance(1.5);
    ASSERT_THAT(Notices(), Contains("Loaded Rewarded"));
    // Each load has a new creative, so its name is taken from the line heard: "Loaded Rewarded
    // rw-unit Pebble Ads sim-rewarded-1 ..." gives "sim-rewarded-1".
    const QString creative = QRegularExpression("sim-\\S+").match(Heard("Loaded")).captured();
    EXPECT_EQ(Heard("AdBlocked"), "AdBlocked Rewarded " + creative + " Blocked new");
    // The load itself succeeded, so it is the verdict that takes the readiness away, in either
    // order.
    EXPECT_FALSE(mediation.IsAdReady(Format::Rewarded, kRewarded));

    // Showing it regardless is answered with a failure notice and must not open the ad.
    mediation.ShowAd(Format::Rewarded, kRewarded, std::nullopt, std::nullopt);
    app.Step(2);
    EXPECT_THAT(Heard("DisplayFailed").toStdString(), StartsWith("DisplayFailed Rewarded error -24 No ad is ready"));
    EXPECT_FALSE(app.Shown("Full-Screen Ad"));
  }
  // A new load brings a new creative, which the verdict may pass.
  quality.knobs.verdict = Verdict::Clean;
  mediation.LoadAd(Format::Rewarded, kRewarded);
  EXPECT_TRUE(app.WaitUntil([&] { return mediation.IsAdReady(Format::Rewarded, kRewarded); }));
}

TEST_F(Quality, OnlyWatchedUnitsAreAnalysedAndTheKeyIsNeverKept) {
  // StartBoth would watch all three units, so the two SDKs are started by hand with only the
  // banner watched.
  quality.Initialize({.apiKey = "quality-key-5f2e9", .watchedAds = {{AdQuality::AdFormat::Banner, kBanner}}});
  mediation.InitializeSdk({kRewarded, kBanner});
  ASSERT_TRUE(app.WaitUntil([&] { return mediation.IsInitialized() && quality.IsStarted(); }));
  EXPECT_EQ(Heard("Ad"), "");
  mediation.LoadAd(Format::Rewarded, kRewarded);
  app.Advance(1.5);
  // The list was not cleared after the start, which is why the start's line is in it. The missing
  // verdict is the point here.
  EXPECT_THAT(Notices(), ElementsAre("SdkInitialized true", "Loaded Rewarded"));

  // Searches the raw file and not its parsed entries, so the key would be found under whatever
  // field it was written.
  QFile journal(app.Profile() + "/journal.jsonl");
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  const QByteArray written = journal.readAll();
  EXPECT_TRUE(written.contains(R"("hasApiKey":true)"));
  EXPECT_FALSE(written.contains("quality-key-5f2e9"));
}

TEST_F(Quality, ASilentStartNeverSettles) {
  // Has to be set before Initialize, since it is the start that should stay unanswered.
  quality.knobs.silent = true;
  quality.Initialize({.apiKey = "k", .watchedAds = {{AdQuality::AdFormat::Banner, kBanner}}});
  // The subscription belongs to the app and not to this test, so the handler shares ownership of
  // the flag and never writes to a local that is gone.
  const auto settled = std::make_shared<bool>(false);
  quality.InitializationComplete.Subscribe(Owner::App(), [settled](const QString&) { *settled = true; });
  app.Advance(70);
  EXPECT_FALSE(*settled);
  EXPECT_FALSE(quality.IsStarted());
}

}  // namespace
