/*
 * Two SDK events drive the outcome of a rewarded ad. The reward reports the watch to the owner,
 * while closing the ad reports only the dismissal and requests the next one. An ad closed without
 * a reward therefore reaches the owner as a dismissal alone.
 */
#include "ads/controllers/RewardedAdController.h"

#include "framework/logging/ULog.h"

RewardedAdController::RewardedAdController(const AdUnitConfig& adUnits, AdInProgressCallback adInProgress,
                                           Callback watched, Callback dismissed)
    : FullScreenAdController(adUnits, AdType::Rewarded, AdMediation::FullScreenFormat::Rewarded,
                             {.lastNetworkLoaded = CrashReportKeys::Key::RewardedLastNetworkLoaded,
                              .lastCidLoaded = CrashReportKeys::Key::RewardedLastCidLoaded,
                              .lastNetworkDisplayed = CrashReportKeys::Key::RewardedLastNetworkDisplayed,
                              .lastCidDisplayed = CrashReportKeys::Key::RewardedLastCidDisplayed},
                             std::move(adInProgress), std::move(watched), std::move(dismissed)) {
  // Subscribed before the first request, so a handler is in place for a reward from the first ad
  // onwards.
  AdMediation::Get().rewarded.ReceivedReward.Subscribe(this, &RewardedAdController::OnAdReceivedReward);
  PrepareNextAd(true);
}

void RewardedAdController::OnAdReceivedReward(const QString& adUnitId, const AdMediation::Reward& /*reward*/,
                                              const AdMediation::AdInfo& adInfo) {
  UpdateLastKnownWaterfall({adInfo.waterfallInfo});
  Log.Log(Described("AdReceivedReward - ", adUnitId, adInfo));
  // This handler leaves the watch timer alone; `OnAdHidden` stops it before reading the time for
  // `ad_dismissed`, so the two events may carry different values.
  ULog::LogEvent("ad_received_reward", {{"ad_network_name", adInfo.networkName},
                                        {"ad_creative_id", adInfo.creativeIdentifier},
                                        {"ad_watch_time", double{LastAdWatchTimeSeconds()}}});
  AdWasWatched();
}

void RewardedAdController::OnAdHidden(const QString& adUnitId, const AdMediation::AdInfo& adInfo) {
  Log.Log(Described("AdHidden event - ", adUnitId, adInfo));
  ToggleAdWatchTimer(false);
  SetState(ControllerState::Idle);
  auto parameters = AdParameters(adInfo);
  parameters.push_back({"ad_watch_time", double{LastAdWatchTimeSeconds()}});
  ULog::LogEvent("ad_dismissed", parameters);
  // No `AdWasWatched` here: adding it would count ads that were closed early, and count rewarded
  // ones twice.
  Tell("RewardedAdController:OnAdHidden", [&] { AdWasDismissed(); });
  PrepareNextAd(true);
}
