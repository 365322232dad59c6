/*
 * Drives the interstitial and rewarded controllers against a fake mediation and checks what their
 * owner hears, which state they settle in, how much watch time they keep and which analytics
 * events go out. The fixture's factory wires three callbacks to one list of strings, so the order
 * across callbacks is checked as well as the calls. Each test steps one frame between building a
 * controller and calling Show, and then plays the mediation's part by hand.
 */
#include "ads/AdBench.h"
#include "ads/controllers/InterstitialAdController.h"
#include "ads/controllers/RewardedAdController.h"

using namespace testing;

namespace {

class FullScreenAds : public AdBench {
 protected:
  // The callbacks write through the fixture pointer, so a controller from here must not outlive
  // the fixture; the tests hold theirs in locals.
  std::unique_ptr<FullScreenAdController> Make(Unit unit) {
    const auto adInProgress = [this](int inProgress) { told << "in progress " + QString::number(inProgress); };
    const auto watched = [this] { told << "watched"; };
    const auto dismissed = [this] { told << "dismissed"; };
    if (unit == Unit::Rewarded)
      return std::make_unique<RewardedAdController>(Units(), adInProgress, watched, dismissed);
    return std::make_unique<InterstitialAdController>(Units(), adInProgress, watched, dismissed);
  }

  QStringList told;
};

TEST_F(FullScreenAds, WhatTheMediatorHearsFollowsTheFormatAndHowTheAdEnded) {
  enum class Ending { Closed, RewardedThenClosed, DisplayFailed };
  const struct {
    Unit unit;
    Ending ending;
    QStringList told;
    ControllerState next;
  } cases[] = {
      {Unit::Interstitial, Ending::Closed, {"in progress 1", "watched", "dismissed"}, ControllerState::LoadingAd},
      {Unit::Rewarded, Ending::Closed, {"in progress 1", "dismissed"}, ControllerState::LoadingAd},
      {Unit::Rewarded,
       Ending::RewardedThenClosed,
       {"in progress 1", "watched", "dismissed"},
       ControllerState::LoadingAd},
      // A broken ad counts as watched, so that the player is not held at the gate; only the interstitial backs off.
      {Unit::Interstitial,
       Ending::DisplayFailed,
       {"in progress 1", "in progress 0", "watched"},
       ControllerState::ExpBackoffDelay},
      {Unit::Rewarded,
       Ending::DisplayFailed,
       {"in progress 1", "in progress 0", "watched"},
       ControllerState::LoadingAd},
  };
  // All cases share one fixture and one mediation, and their analytics add up. The checks after
  // the loop therefore depend on the order of the table: the third case, for example, is the one
  // that shows creative-3.
  for (const auto& [unit, ending, expected, next] : cases) {
    SCOPED_TRACE(QString("%1 %2").arg(int(unit)).arg(int(ending)).toStdString());
    told.clear();
    const auto controller = Make(unit);
    app.StepBy(kFrameSeconds);
    ASSERT_TRUE(controller->Show(""));
    mediation.Display(unit);
    app.StepBy(3);
    if (ending == Ending::RewardedThenClosed) mediation.Reward();
    // Holding the answer keeps the load that follows the ad open, so the controller can still be
    // seen in LoadingAd below. It must be set before the ad ends, since the end is what starts
    // that load.
    mediation.scripts[unit].answer = FakeAdMediation::Answer::Hold;
    if (ending == Ending::DisplayFailed) {
      mediation.FailDisplay(unit, {.code = -23, .message = "cannot show"});
    } else {
      mediation.Close(unit);
    }
    EXPECT_EQ(told, expected);
    EXPECT_EQ(controller->State(), next);
    EXPECT_NEAR(controller->LastAdWatchTimeSeconds(), 3, 0.01);
    // The script belongs to the unit, not to the controller, so a held answer would carry over to
    // the next case of the same unit and leave it without an ad to show.
    mediation.scripts[unit].answer = FakeAdMediation::Answer::Fill;
  }
  EXPECT_EQ(Sent("ad_dismissed")[0], Json::parse(R"({"ad_type": "Interstitial", "ad_network_name": "Simulated Network",
                                                     "ad_creative_id": "creative-1", "ad_watch_time": 3.0})"));
  EXPECT_THAT(Sent("ad_received_reward"), ElementsAre(Json::parse(R"({"ad_network_name": "Simulated Network",
                                                      "ad_creative_id": "creative-3", "ad_watch_time": 3.0})")));
  // Contains looks through the values of each event's JSON object, so the code is found whatever
  // its field is called.
  EXPECT_THAT(Sent("ad_failed_to_display"), ElementsAre(Contains(-23), Contains(-23)));
  EXPECT_THAT(CrashKey("RewardedLastNetworkDisplayed"), Each(Eq("Simulated Network")));
}

TEST_F(FullScreenAds, AnErrorOfTheMediatorStillLetsTheNextAdLoad) {
  const auto throwing = [](auto...) { throw InvalidOperationError("the mediator broke"); };
  InterstitialAdController interstitial(Units(), [](int) {}, throwing, throwing);
  app.StepBy(kFrameSeconds);
  ASSERT_TRUE(interstitial.Show(""));
  mediation.Close(Unit::Interstitial);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("Interstitial:OnAdHidden")));
  // One load from the start and one after the ad was hidden: the exception from the callback is
  // logged and does not cut off the reload.
  EXPECT_EQ(mediation.Count("LoadAd Interstitial"), 2);
}

TEST_F(FullScreenAds, TheWatchTimerStopsWhenThePlayGateGivesUpAndKeepsItsTime) {
  const auto rewarded = Make(Unit::Rewarded);
  app.StepBy(kFrameSeconds);
  ASSERT_TRUE(rewarded->Show(""));
  // The test reports no display here, yet the five seconds after Show count. The four after the
  // cancel do not, so the result is 5 and not 9.
  app.StepBy(5);
  rewarded->CancelWatchTimer();
  app.StepBy(4);
  EXPECT_NEAR(rewarded->LastAdWatchTimeSeconds(), 5, 0.01);
  EXPECT_THAT([&] { rewarded->AdVisible(); }, Fails<NotImplementedError>());
}

}  // namespace
