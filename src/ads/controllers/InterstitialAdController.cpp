/*
 * The life of one interstitial ends here and the next begins: closing it ends the watch time and
 * reports it, then tells the owner of the watch and the dismissal before another load is
 * requested.
 */
#include "ads/controllers/InterstitialAdController.h"

#include "framework/logging/ULog.h"

InterstitialAdController::InterstitialAdController(const AdUnitConfig& adUnits, AdInProgressCallback adInProgress,
                                                   Callback watched, Callback dismissed)
    : FullScreenAdController(adUnits, AdType::Interstitial, AdMediation::FullScreenFormat::Interstitial,
                             {.lastNetworkLoaded = CrashReportKeys::Key::InterstitialLastNetworkLoaded,
                              .lastCidLoaded = CrashReportKeys::Key::InterstitialLastCidLoaded,
                              .lastNetworkDisplayed = CrashReportKeys::Key::InterstitialLastNetworkDisplayed,
                              .lastCidDisplayed = CrashReportKeys::Key::InterstitialLastCidDisplayed},
                             std::move(adInProgress), std::move(watched), std::move(dismissed)) {
  PrepareNextAd(true);
}

void InterstitialAdController::OnAdHidden(const QString& adUnitId, const AdMediation::AdInfo& adInfo) {
  Log.Log(Described("AdHidden event - ", adUnitId, adInfo));
  // Stopped before `LastAdWatchTimeSeconds` is read, so that the event carries the time of a
  // finished watch.
  ToggleAdWatchTimer(false);
  auto parameters = AdParameters(adInfo);
  parameters.push_back({"ad_watch_time", double{LastAdWatchTimeSeconds()}});
  ULog::LogEvent("ad_dismissed", parameters);
  SetState(ControllerState::Idle);
  // The state is already `Idle` when the callbacks run, and watched comes before dismissed, so a
  // dismissal handler can rely on the completion having been reported.
  Tell("Interstitial:OnAdHidden", [&] {
    AdWasWatched();
    AdWasDismissed();
  });
  PrepareNextAd(true);
}
