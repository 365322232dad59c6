/*
 * Loads and shows full-screen ads through the mediation SDK and keeps the state, the journal and
 * the crash-report keys in step with its callbacks. DoLoadAd sends the request, whose outcome
 * comes back in OnAdLoaded or OnAdLoadFailed. Show hands a ready ad over, after which the SDK
 * reports on its display. `_startLoadTime` links these steps, as the base for load times and for
 * the wait logged when no ad is ready. A subclass supplies OnAdHidden and decides how to reload
 * after a failed display.
 */
#include "ads/controllers/FullScreenAdController.h"

#include "engine/core/Text.h"
#include "framework/logging/ULog.h"
#include "ui/extensions/StringExtensions.h"

namespace {

// Keeps a crash-report key from being written blank when the ad does not name its network or
// creative.
QString OrUnknown(const QString& text) {
  return text.isEmpty() ? "unknown" : text;
}

QString OrEmptyMarker(const QString& text) {
  return text.isEmpty() ? "<empty>" : text;
}

}  // namespace

// Subscribes but, unlike the banner's constructor, requests no ad. OnAdHidden is pure virtual
// here, so that event is dispatched to the subclass's version.
FullScreenAdController::FullScreenAdController(const AdUnitConfig& adUnits, AdType adType,
                                               AdMediation::FullScreenFormat format, CrashKeys crashKeys,
                                               AdInProgressCallback adInProgress, Callback watched, Callback dismissed)
    : AdController(adUnits, adType, std::move(adInProgress), std::move(watched), std::move(dismissed)),
      SdkFormat(format),
      _crashKeys(crashKeys) {
  // Qualified: a subclass is not made yet, and none names its unit otherwise.
  if (StringExtensions::IsNA(FullScreenAdController::AdUnitId())) {
    throw ArgumentError(adType == AdType::Rewarded ? "rewarded ad unit id is NA, use BannedAdController instead"
                                                   : "interstitial ad unit id is NA, use BannedAdController instead");
  }
  auto& callbacks = Sdk().CallbacksOf(format);
  callbacks.Clicked.Subscribe(this, &FullScreenAdController::OnAdClicked);
  callbacks.Displayed.Subscribe(this, &FullScreenAdController::OnAdDisplayed);
  callbacks.Hidden.Subscribe(this, &FullScreenAdController::OnAdHidden);
  callbacks.Loaded.Subscribe(this, &FullScreenAdController::OnAdLoaded);
  callbacks.DisplayFailed.Subscribe(this, &FullScreenAdController::OnAdDisplayFailed);
  callbacks.LoadFailed.Subscribe(this, &FullScreenAdController::OnAdLoadFailed);
  callbacks.RevenuePaid.Subscribe(this, &FullScreenAdController::OnAdRevenuePaid);
}

// Asks the SDK rather than State(), so the two can differ; DoLoadAd brings the state into line
// when the SDK already holds an ad.
bool FullScreenAdController::AdReady() const {
  return FirstLoadRequestedFlag && Sdk().IsAdReady(SdkFormat, AdUnitId());
}

bool FullScreenAdController::AdVisible() const {
  throw NotImplementedError("a full-screen ad's visibility is not known");
}

QString FullScreenAdController::AdUnitId() const {
  const auto& id = Type == AdType::Rewarded ? AdUnits.Rewarded() : AdUnits.Interstitial();
  return id.value_or(QString());
}

float FullScreenAdController::AdWaitTime() const {
  return State() == ControllerState::LoadingAd ? static_cast<float>(RealNow() - _startLoadTime) : 0;
}

void FullScreenAdController::DoLoadAd(float timeWaited) {
  // Before the first request FirstLoadRequestedFlag is still false, and AdReady with it, so the
  // first call goes on to request a load whatever the SDK holds.
  if (AdReady()) {
    Log.LogVerbose("DoLoadAd: ad is already ready (current state is " + NameOf(State()));
    SetState(ControllerState::Ready);
    return;
  }
  Log.LogVerbose("loading ad");
  SetState(ControllerState::LoadingAd);
  ULog::LogEvent("ad_load", {{"ad_type", EnumName(Type)}});
  // The start is moved back by the time already waited. With 4 s of back-off and a request at 100
  // s it becomes 96 s, and a load event at 103 s is journaled as 7 s.
  _startLoadTime = RealNow() - timeWaited;
  Sdk().LoadAd(SdkFormat, AdUnitId());
  FirstLoadRequestedFlag = true;
}

bool FullScreenAdController::Show(const QString& customData) {
  if (!AdController::Show(customData)) return false;
  if (AdReady()) {
    Journal.LogShowReady();
    LogAdShowForMostRecentlyLoadedAd();
    Log.Log("ad is ready! Now showing.");
    // The mediator hears of the ad before the SDK is asked to show it; if the display then fails,
    // OnAdDisplayFailed takes this back with a 0.
    AdInProgress(1);
    const auto shown = LastLoadedAdInfo().value_or(AdMediation::AdInfo());
    CrashReportKeys::Set(CrashReportKeys::Key::AdMediatorLastShownAdType, EnumName(Type));
    CrashReportKeys::Set(CrashReportKeys::Key::AdMediatorLastShownNetwork, OrUnknown(shown.networkName));
    CrashReportKeys::Set(CrashReportKeys::Key::AdMediatorLastShownCid, OrUnknown(shown.creativeIdentifier));
    CrashReportKeys::Set(_crashKeys.lastNetworkDisplayed, OrUnknown(shown.networkName));
    CrashReportKeys::Set(_crashKeys.lastCidDisplayed, OrUnknown(shown.creativeIdentifier));
    // An empty text is passed on as no custom data at all.
    Sdk().ShowAd(SdkFormat, AdUnitId(), std::nullopt,
                 customData.isEmpty() ? std::nullopt : std::optional<QString>(customData));
    ToggleAdWatchTimer(true);
    return true;
  }
  Journal.LogNotReady();
  // Once a load has ended, this wait counts from its end, since OnAdLoaded and OnAdLoadFailed both
  // reset the start time.
  Log.Log(Format("AD NOT READY (waiting {0:.2f} s); State: {1}", RealNow() - _startLoadTime, NameOf(State())));
  // A single miss gets only the line above; from the second in a row a warning adds the journal's
  // figures. The ratio is a fraction, so 0.75 prints as 75.00%.
  if (const int notReady = Journal.ConsecutiveNotReadyCount(); notReady > 1) {
    Log.LogWarning(Format("Not ready {0} times. Avg load {1:.2f}s. Success ratio {2:.2f}%", notReady,
                          Journal.AverageLoadTime(), Journal.SuccessRatio() * 100.0));
  }
  return false;
}

void FullScreenAdController::OnAdLoaded(const QString& /*adUnitId*/, const AdMediation::AdInfo& adInfo) {
  SetLastLoadedAdInfo(adInfo);
  UpdateLastKnownWaterfall({adInfo.waterfallInfo});
  CrashReportKeys::Set(_crashKeys.lastNetworkLoaded, OrUnknown(adInfo.networkName));
  CrashReportKeys::Set(_crashKeys.lastCidLoaded, OrUnknown(adInfo.creativeIdentifier));
  SetState(ControllerState::Ready);
  // Has to come before the reset below, which would bring the journaled load time down to about 0.
  Journal.LogLoadSuccess(adInfo, static_cast<float>(RealNow() - _startLoadTime));
  _startLoadTime = RealNow();
}

void FullScreenAdController::OnAdLoadFailed(const QString& /*adUnitId*/, const AdMediation::ErrorInfo& errorInfo) {
  UpdateLastKnownWaterfall({errorInfo.waterfallInfo});
  SetState(ControllerState::Idle);
  Journal.LogLoadFailure(errorInfo, static_cast<float>(RealNow() - _startLoadTime));
  _startLoadTime = RealNow();
  // Comes last, so that the failed load is journaled and its start time reset before the next load
  // sets its own.
  PrepareNextAd(false);
}

// Only reports: Show has already told the mediator and started the watch timer.
void FullScreenAdController::OnAdDisplayed(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const {
  Log.Log(Described("AdDisplayed - ", adUnitId, adInfo));
  ULog::LogEvent("ad_displayed", AdParameters(adInfo));
}

void FullScreenAdController::OnAdClicked(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const {
  Log.Log(Described("AdClicked - ", adUnitId, adInfo));
  ULog::LogEvent("ad_click_evt", AdParameters(adInfo));
}

void FullScreenAdController::OnAdDisplayFailed(const QString& /*adUnitId*/, const AdMediation::ErrorInfo& errorInfo,
                                               const AdMediation::AdInfo& adInfo) {
  SetState(ControllerState::Idle);
  ToggleAdWatchTimer(false);
  UpdateLastKnownWaterfall({adInfo.waterfallInfo, errorInfo.waterfallInfo});
  Journal.LogDisplayFailure(adInfo, errorInfo);
  // A broken ad must not hold the player at the play gate: it counts as watched.
  Tell(Log.PrependMessage() + ":OnAdDisplayFailed", [&] {
    AdInProgress(0);
    AdWasWatched();
  });
  // Reached even when a mediator callback throws, because Tell catches it; otherwise a failing
  // callback would keep the next ad from being prepared.
  PrepareNextAd(LoadsAtOnceAfterDisplayFailure());
}

void FullScreenAdController::OnAdRevenuePaid(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const {
  OnRevenuePaid(adUnitId, adInfo);
}

QString FullScreenAdController::Described(const QString& prefix, const QString& adUnitId,
                                          const AdMediation::AdInfo& adInfo) {
  return prefix +
         QStringList{adUnitId, OrEmptyMarker(adInfo.networkName), OrEmptyMarker(adInfo.creativeIdentifier)}.join(", ");
}

Analytics::Parameters FullScreenAdController::AdParameters(const AdMediation::AdInfo& adInfo) const {
  return {{"ad_type", EnumName(Type)},
          {"ad_network_name", adInfo.networkName},
          {"ad_creative_id", adInfo.creativeIdentifier}};
}

void FullScreenAdController::Tell(const QString& source, const std::function<void()>& callbacks) const {
  try {
    callbacks();
  } catch (...) {
    ULog::Log(std::current_exception(), source, false, true);
  }
}
