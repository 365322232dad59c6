/*
 * Runs the interstitial, rewarded and banned controllers against the fake mediation of AdBench,
 * whose scripts decide how a load is answered. A loading controller asks for its first ad when it
 * is constructed, so a script has to be set before that; a failed load leads to a back-off and a
 * filled one to Ready. Tests move the clock with Pass or StepBy and then read states, sent events
 * and console lines. A controller keeps its figures in a journal of its own, and an
 * AdMetricMonitor subscribed to that journal sends a report when a limit is reached.
 */
#include "ads/AdBench.h"
#include "ads/controllers/BannedAdController.h"
#include "ads/controllers/InterstitialAdController.h"
#include "ads/controllers/RewardedAdController.h"
#include "ads/metrics/AdMetricMonitor.h"
#include "ads/metrics/BinaryDate.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"

using namespace testing;

namespace {

class AdControllers : public AdBench {
 protected:
  // The callbacks capture the fixture, so the controller must not outlive it; tests keep it as a
  // local variable.
  template <class Controller>
  std::unique_ptr<Controller> Make(const AdUnitConfig& units = Units()) {
    return std::make_unique<Controller>(
        units, [this](int inProgress) { told << "in progress " + QString::number(inProgress); },
        [this] { told << "watched"; }, [this] { told << "dismissed"; });
  }

  /// Watches one journal; the other two are gone, as after a rebuild.
  std::unique_ptr<AdMetricMonitor> Monitor(AdController& controller) {
    // The unit id decides which slot the journal goes into: "r-1" fills the rewarded one, anything
    // else the interstitial one. The banner slot stays empty.
    const bool rewarded = controller.AdUnitId() == "r-1";
    auto monitor =
        std::make_unique<AdMetricMonitor>(rewarded ? controller.MetricsHandle() : std::weak_ptr<const IAdMetrics>(),
                                          rewarded ? std::weak_ptr<const IAdMetrics>() : controller.MetricsHandle(),
                                          std::weak_ptr<const IAdMetrics>(), *RemoteConfig::Instance());
    // Holding the journal only lets the monitor read figures. Without this subscription it would
    // not hear that a figure has changed, and no report would go out.
    controller.Metrics().OnMetricEvent().Subscribe(monitor.get(), &AdMetricMonitor::OnMetricEvent);
    return monitor;
  }

  QStringList told;
};

TEST_F(AdControllers, FailedLoadsWaitTwiceAsLongEachTimeUpToAMinuteAndAHealthReportFollowsTheTenth) {
  mediation.scripts[Unit::Interstitial].answer = FakeAdMediation::Answer::NoFill;
  const auto interstitial = Make<InterstitialAdController>();
  const auto monitor = Monitor(*interstitial);
  EXPECT_EQ(interstitial->State(), ControllerState::LoadingAd) << "the first load is requested at once";

  // The nine finished waits take 2 + 4 + 8 + 16 + 32 + 4 × 64 = 318 seconds. The first load and
  // nine retries give ten failures, and the tenth back-off is still running at 330, which is why
  // ten back-off events stand against nine "waited" lines.
  Pass(330);
  EXPECT_THAT(Lines("before retry attempt"),
              ElementsAre(HasText("waited 2.00 s before retry attempt #1"), HasText("waited 4.00 s"),
                          HasText("waited 8.00 s"), HasText("waited 16.00 s"), HasText("waited 32.00 s"),
                          HasText("waited 64.00 s before retry attempt #6"), HasText("waited 64.00 s"),
                          HasText("waited 64.00 s"), HasText("waited 64.00 s before retry attempt #9")));
  EXPECT_THAT(Sent("ad_exp_backoff"), Each(Eq(Json::parse(R"({"ad_type": "Interstitial"})"))));
  EXPECT_THAT(Sent("ad_exp_backoff"), SizeIs(10));
  EXPECT_THAT(Sent("ad_failed_to_load"), SizeIs(10));

  const auto reports = Sent("ad_metrics");
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_EQ(reports[0].size(), 25);
  EXPECT_EQ(reports[0]["triggering_ad_type"], "Interstitial");
  EXPECT_EQ(reports[0]["int_max_consecutive_load_fail_count"], 10);
  // No load succeeded in ten attempts. A journal without any finished load reads as full success
  // instead, as the test of refused shows expects.
  EXPECT_EQ(reports[0]["int_success_ratio"], 0.0);
  EXPECT_EQ(reports[0]["rew_load_count"], 0) << "a journal that is gone reads as empty";
  EXPECT_THAT(Lines("Sending full ad metrics report"),
              ElementsAre(HasText("interstitial max consecutive load failures 10 >= 10")));
  const QDateTime reported = BinaryDate::FromBinaryText(Preferences::GetString(AdMetricMonitor::kLastReportKey));
  EXPECT_LE(std::abs(reported.secsTo(Time::UtcNow())), 64);
  // The shift leaves just the top two bits of the 64-bit value, which hold the kind of date; 1
  // stands for UTC there.
  EXPECT_EQ(Preferences::GetString(AdMetricMonitor::kLastReportKey).toLongLong() >> 62, 1) << "marked as UTC";

  // The text report goes out a line at a time, last line first.
  const QStringList metricLines = Lines("[metric] ");
  ASSERT_THAT(metricLines, Not(IsEmpty()));
  EXPECT_THAT(metricLines.first(), HasText("[metric] ======================================="));
  EXPECT_THAT(metricLines.last(), HasText("[metric] ========== Ad Metrics Report =========="));
  EXPECT_THAT(metricLines, Contains(HasText("[metric] >Loads: 0; Fails: 10; DisplayFails: 0")));

  // The tenth wait ends at about 382 seconds and its load fails too. Eleven failures are over the
  // limit again, but the report already sent holds the next one back.
  Pass(64);
  EXPECT_THAT(Sent("ad_metrics"), SizeIs(1)) << "one report a run";
  EXPECT_THAT(Lines("but ignored"), Contains(HasText("hours until report can be sent again")));
}

TEST_F(AdControllers, ALoadThatSucceedsKeepsTheLadderAndOnlyAClosedAdStartsItAgain) {
  mediation.scripts[Unit::Interstitial].answer = FakeAdMediation::Answer::NoFill;
  const auto interstitial = Make<InterstitialAdController>();
  // Loads fail at 0, 2 and 6 seconds, so the script changes at 6.5, during the third wait of 8
  // seconds. That wait ends at about 14, and the load after it is filled.
  Pass(2 + 4 + 0.5);
  mediation.scripts[Unit::Interstitial].answer = FakeAdMediation::Answer::Fill;
  Pass(8 + 0.5);
  ASSERT_EQ(interstitial->State(), ControllerState::Ready);
  // The 8 seconds of the third wait are included; the remaining quarter of a second is the load
  // itself.
  EXPECT_NEAR(interstitial->Metrics().AverageLoadTime(), 8.25, 0.01) << "counted from the start of the back-off";

  // A broken display backs off from where the ladder stood.
  mediation.scripts[Unit::Interstitial].answer = FakeAdMediation::Answer::NoFill;
  ASSERT_TRUE(interstitial->Show(""));
  mediation.FailDisplay(Unit::Interstitial, FakeAdMediation::NoFillError());
  EXPECT_EQ(interstitial->State(), ControllerState::ExpBackoffDelay);
  // Waits of 2, 4 and 8 seconds are used up, so the fourth is 16. Had the successful load reset
  // the ladder, this one would be 2 seconds and numbered #1.
  Pass(16);
  EXPECT_THAT(Lines("before retry attempt").last(), HasText("waited 16.00 s before retry attempt #4"));

  // A closed ad resets it.
  mediation.scripts[Unit::Interstitial].answer = FakeAdMediation::Answer::Fill;
  Pass(32 + 0.5);
  ASSERT_TRUE(interstitial->Show(""));
  // Changed after the show and before the close, because closing asks for the next ad. That load
  // has to fail for the length of the next wait to be seen.
  mediation.scripts[Unit::Interstitial].answer = FakeAdMediation::Answer::NoFill;
  mediation.Close(Unit::Interstitial);
  Pass(2.5);
  EXPECT_THAT(Lines("before retry attempt").last(), HasText("waited 2.00 s before retry attempt #1"));
}

TEST_F(AdControllers, AControllerRebuiltDuringItsBackOffLeavesNoLoadBehind) {
  mediation.scripts[Unit::Rewarded].answer = FakeAdMediation::Answer::NoFill;
  auto rewarded = Make<RewardedAdController>();
  // An answer arrives with a later frame, not within the constructor, so one frame is needed to
  // get from loading to the back-off.
  app.StepBy(kFrameSeconds);
  ASSERT_EQ(rewarded->State(), ControllerState::ExpBackoffDelay);
  mediation.scripts[Unit::Rewarded].answer = FakeAdMediation::Answer::Hold;
  // The new controller is built before the assignment destroys the old one, so for a moment both
  // exist, the old one still in its 2 second wait.
  rewarded = Make<RewardedAdController>();
  Pass(5);
  // One load belongs to each construction. The 5 seconds passed exceed the first wait, so a wait
  // that outlived its controller would have added a third.
  EXPECT_EQ(mediation.Count("LoadAd Rewarded"), 2) << "the first controller's wait ended with it";
  EXPECT_EQ(rewarded->State(), ControllerState::LoadingAd);
}

TEST_F(AdControllers, EachStateGoesUnderItsOwnFormatsCrashReportKey) {
  mediation.scripts[Unit::Interstitial].answer = FakeAdMediation::Answer::Hold;
  const auto interstitial = Make<InterstitialAdController>();
  // Made for the rewarded format on purpose: a state filed by this controller would appear under
  // RewardedAdState.
  const BannedAdController banned(Units(), AdType::Rewarded);
  EXPECT_THAT(CrashKey("InterstitialAdState"), ElementsAre("Idle", "Idle", "LoadingAd"));
  EXPECT_THAT(CrashKey("RewardedAdState"), IsEmpty()) << "neither the interstitial's first state nor a banned one";
}

TEST_F(AdControllers, ConstructionRefusesMissingCallbacksAndUnusableIds) {
  // Takes any arguments, so it fits the callback with a number as well as those without one. An
  // empty {} gives the callback that must be refused.
  const auto none = [](auto...) {};
  EXPECT_THAT([&] { InterstitialAdController(Units(), {}, none, none); }, Fails<ArgumentNullError>("adInProgress"));
  EXPECT_THAT([&] { InterstitialAdController(Units(), none, {}, none); }, Fails<ArgumentNullError>("watched"));
  EXPECT_THAT([&] { RewardedAdController(Units(), none, none, {}); }, Fails<ArgumentNullError>("adDismissed"));
  // The rewarded id is fine here; the blank interstitial id is enough, since the ids are checked
  // as a whole. An NA id is refused by the controller of that format.
  EXPECT_THAT([&] { RewardedAdController({"r", "  ", "b"}, none, none, none); },
              Fails<ArgumentError>("ad unit ids empty"));
  EXPECT_THAT([&] { RewardedAdController({"NA", "i", "b"}, none, none, none); },
              Fails<ArgumentError>("rewarded ad unit id is NA, use BannedAdController instead"));
  EXPECT_THAT([&] { InterstitialAdController({"r", "NA", "b"}, none, none, none); },
              Fails<ArgumentError>("interstitial ad unit id is NA"));
  // Refusal comes before anything is asked of the mediation, so a failed construction leaves no ad
  // unit half set up.
  EXPECT_THAT(mediation.calls, IsEmpty());
}

TEST_F(AdControllers, ABannedFormatRefusesEveryShowAndNeverLoads) {
  BannedAdController banned(AdUnitConfig::AllNa, AdType::Interstitial);
  EXPECT_FALSE(banned.Show("data"));
  EXPECT_FALSE(banned.Show(""));
  EXPECT_THAT(Sent("ad_id_is_na"), ElementsAre(Json::parse(R"({"ad_type": "Interstitial"})"),
                                               Json::parse(R"({"ad_type": "Interstitial"})")));
  EXPECT_THAT(Lines("do not show"), ElementsAre(HasText("do not show Interstitial ad, ID is NA"), _));
  // A banned controller reports itself ready although Show returns false, so a caller must go by
  // the result of Show and not by AdReady.
  EXPECT_TRUE(banned.AdReady());
  EXPECT_EQ(banned.State(), ControllerState::Ready);
  EXPECT_EQ(banned.AdUnitId(), "NA");
  EXPECT_THAT(mediation.calls, IsEmpty());
}

TEST_F(AdControllers, ShowingWithoutAnAdCountsAsAFailedAttemptOnlyWhenNoLoadIsUnderWay) {
  mediation.scripts[Unit::Rewarded].answer = FakeAdMediation::Answer::Hold;
  const auto rewarded = Make<RewardedAdController>();
  const auto monitor = Monitor(*rewarded);

  // Loading: the show is refused and counted, and nothing more is asked of the SDK.
  EXPECT_FALSE(rewarded->Show(""));
  EXPECT_FALSE(rewarded->Show(""));
  // Two refused shows leave one line, the one for the second. The ratio reads 100% because the
  // only load is still open and has neither succeeded nor failed.
  EXPECT_THAT(Lines("Not ready"), ElementsAre(HasText("Not ready 2 times. Avg load 0.00s. Success ratio 100.00%")));
  EXPECT_EQ(mediation.Count("LoadAd"), 1);
  // Two shows and these eight make ten, which reaches the limit and sends the report. The eleventh
  // is over it as well but is held back for the full 168 hours, since no time has passed.
  for (int i = 0; i < 8; ++i) rewarded->Show("");
  EXPECT_THAT(Lines("Sending full ad metrics report"),
              ElementsAre(HasText("rewarded consecutive not ready count 10 >= 10")));
  rewarded->Show("");
  EXPECT_THAT(Lines("but ignored"), ElementsAre(HasText("168.00 hours until report can be sent again")));

  // Idle without an ad: the show starts a load, through the back-off.
  mediation.Fail(Unit::Rewarded);
  // The first back-off step. The script still holds loads open, so the retry stays under way until
  // Fill answers it.
  Pass(2);
  ASSERT_EQ(rewarded->State(), ControllerState::LoadingAd);
  mediation.Fill(Unit::Rewarded);
  ASSERT_TRUE(rewarded->Show("level 3"));
  EXPECT_EQ(mediation.calls.filter("ShowAd").last(), "ShowAd Rewarded r-1 <none> level 3");
  // Eleven refusals had piled up, and one successful show sets the count back to zero.
  EXPECT_EQ(rewarded->Metrics().ConsecutiveNotReadyCount(), 0);
}

TEST_F(AdControllers, TheWaterfallOfTheLatestAttemptThatSaysSomethingIsKept) {
  using Waterfall = AdMediation::WaterfallInfo;
  const Waterfall known{.name = "known"};
  // A latency without a name still counts as saying something, so in {known, timed} the newer
  // entry wins and the kept name is an empty text. An absent or default entry is passed over in
  // favour of the older one.
  const Waterfall timed{.latencyMillis = 40};
  const struct {
    std::vector<std::optional<Waterfall>> oldestToNewest;
    std::optional<QString> kept;
  } cases[] = {
      {{known, Waterfall()}, "known"},
      {{known, std::nullopt}, "known"},
      {{known, timed}, ""},
      {{std::nullopt, Waterfall()}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& [oldestToNewest, kept] : cases) {
    const auto found = AdController::GetMostRecentWaterfall(oldestToNewest);
    // Comparing optionals keeps "found, but without a name" apart from "nothing found".
    EXPECT_EQ(found ? std::optional(found->name) : std::nullopt, kept);
  }
}

TEST_F(AdControllers, RevenueOfAnotherUnitOrWithoutAnAdIsNotSent) {
  const auto interstitial = Make<InterstitialAdController>();
  // Raised on the interstitial channel, yet dropped, because the unit id is not the controller's
  // own.
  mediation.interstitial.RevenuePaid.Raise("other", {.adUnitId = "other", .revenue = 0.5});
  mediation.interstitial.RevenuePaid.Raise("i-1", {.adUnitId = "i-1", .revenue = 0.25, .revenuePrecision = "exact"});
  const auto sent = Sent("ad_revenue_paid");
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_EQ(sent[0]["ad_unit"], "i-1");
  // The payload names neither network nor creative, and such gaps are sent as "unknown" rather
  // than left out.
  EXPECT_EQ(sent[0]["ad_network_name"], "unknown");
  EXPECT_EQ(sent[0]["ad_creative_id"], "unknown");
  EXPECT_EQ(sent[0]["ad_type"], "Interstitial");
  EXPECT_EQ(sent[0]["ad_revenue"], 0.25);
}

TEST_F(AdControllers, VerdictsReachOnlyTheirOwnFormat) {
  const auto interstitial = Make<InterstitialAdController>();
  app.StepBy(kFrameSeconds);
  ASSERT_EQ(interstitial->State(), ControllerState::Ready);
  // Cleared so that the whole console can be compared below: the rewarded verdict must leave no
  // line at all.
  app.ClearConsole();
  using Format = AdQuality::AdFormat;
  // Carries the interstitial's own unit id, which shows that the format and not the id decides who
  // handles a verdict.
  adQuality.Block(FakeAdQuality::Verdict(Format::Native, "i-1", AdQuality::AnalysisResult::Blocked, true));
  adQuality.Block(FakeAdQuality::Verdict(Format::Rewarded, "r-1", AdQuality::AnalysisResult::Blocked, true));
  EXPECT_THAT(app.ConsoleLines(), ElementsAre(HasText("ad-quality event for an unhandled ad format: Native")));
  EXPECT_THAT(Sent("appharbr_ad_blocked"), IsEmpty());

  auto incident = FakeAdQuality::Verdict(Format::Interstitial, "i-1", AdQuality::AnalysisResult::Blocked, true);
  incident.blockReasons = {"redirect", "malware"};
  // This verdict asks for a new ad, but the request is just logged: the controller stays Ready and
  // does not go back to loading. The two reasons are joined with a semicolon.
  adQuality.Block(incident);
  EXPECT_THAT(Lines("incident data says we should load a new ad"), SizeIs(1));
  EXPECT_EQ(interstitial->State(), ControllerState::Ready) << "the SDK still holds an ad";
  EXPECT_THAT(Sent("appharbr_ad_blocked"),
              ElementsAre(Json::parse(R"({"ad_network_name": "SimulatedNetwork", "ad_type": "Interstitial",
                                          "ad_creative_id": "creative", "appharbr_analyze_result": "Blocked",
                                          "appharbr_block_reason": "redirect;malware"})")));
}

}  // namespace
