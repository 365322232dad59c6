/*
 * Loads banners through the mediation SDK and holds each loaded one at a gate until an ad-quality
 * verdict or a timeout settles it; without ad quality it passes at once. DoLoadAd sends the
 * request and OnAdLoaded stamps the load time. OnAdAnalyzed and OnAdBlocked stamp theirs and
 * cancel the gate's wait, upon which DecideOnLoad compares the three times. A banner that passes
 * sets the state to Ready and raises NewBannerAvailable, for which the refresh sequence listens.
 */
#include "ads/controllers/BannerAdController.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "ui/extensions/StringExtensions.h"

namespace {

void Nothing() {}
void NothingOf(int /*inProgress*/) {}

double SecondsBetween(const QDateTime& from, const QDateTime& to) {
  return static_cast<double>(from.msecsTo(to)) / 1000.0;
}

bool Approximately(const QDateTime& time, const QDateTime& other, double seconds) {
  return std::abs(SecondsBetween(time, other)) <= seconds;
}

/// For the log: a time that never came would otherwise read as two thousand years.
double CappedSecondsSince(const QDateTime& time) {
  constexpr double kCap = 999.99;
  return std::min(kCap, std::abs(SecondsBetween(time, Time::UtcNow())));
}

}  // namespace

// A valid date rather than a null one, because `msecsTo` gives 0 for an invalid QDateTime, which
// would look like two simultaneous events. Lying before any real event, it also loses `std::max`
// against one.
const QDateTime BannerAdController::kNever{QDate(1, 1, 1), QTime(0, 0), Qt::UTC};

// The handlers are subscribed before PrepareNextAd, so that the outcome of the first load finds
// them in place. Both arguments are checked before either step.
BannerAdController::BannerAdController(const AdUnitConfig& adUnits, RemoteConfig* remoteConfig, IBannerOwner& owner)
    : AdController(adUnits, AdType::Banner, NothingOf, Nothing, Nothing), _remoteConfig(remoteConfig), _owner(owner) {
  if (StringExtensions::IsNA(AdUnitId())) {
    throw ArgumentError("banner ad unit id is NA, use BannedAdController instead");
  }
  if (!remoteConfig) throw ArgumentNullError("remoteConfig");
  auto& callbacks = Sdk().banner;
  callbacks.Clicked.Subscribe(this, &BannerAdController::OnAdClicked);
  callbacks.Collapsed.Subscribe(this, &BannerAdController::OnAdCollapsed);
  callbacks.Expanded.Subscribe(this, &BannerAdController::OnAdExpanded);
  callbacks.Loaded.Subscribe(this, &BannerAdController::OnAdLoaded);
  callbacks.LoadFailed.Subscribe(this, &BannerAdController::OnAdLoadFailed);
  callbacks.RevenuePaid.Subscribe(this, &BannerAdController::OnAdRevenuePaid);
  PrepareNextAd(true);
}

BannerAdController::~BannerAdController() {
  // The gate and the sequence refer to this class's members: end them while those still exist.
  Owner::End(this);
  if (!_bannerIsDisplayed) return;
  // A destructor is noexcept by default, so an exception that left it would end the process; it is
  // logged instead.
  try {
    Sdk().HideBanner(AdUnitId());
  } catch (...) {
    Log.Log(std::current_exception(), Log.PrependMessage() + ":Destroy", false, false);
  }
}

// `_remoteConfig` is a QPointer and turns null when the object it watches is destroyed, so it is
// checked at each use and not just in the constructor. Whatever asks for AnalysisTimeout can
// therefore throw.
RemoteConfig& BannerAdController::Settings() const {
  if (!_remoteConfig) throw InvalidOperationError("the remote configuration is gone");
  return *_remoteConfig;
}

float BannerAdController::AdWaitTime() const {
  return State() == ControllerState::LoadingAd ? static_cast<float>(RealNow() - _startLoadTime) : 0;
}

// The first call creates the banner, later ones reload the same one. `_startLoadTime` is the
// moment of the request: unlike the full-screen formats, the banner leaves the time already waited
// out of its load time.
void BannerAdController::DoLoadAd(float /*timeWaited*/) {
  _startLoadTime = RealNow();
  Sdk().StopBannerAutoRefresh(AdUnitId());
  if (!FirstLoadRequestedFlag) {
    FirstLoadRequestedFlag = true;
    Sdk().StopBannerAutoRefresh(AdUnitId());
    // Creating the banner loads its first ad.
    Sdk().CreateBanner(AdUnitId(), AdMediation::BannerPosition::BottomCenter);
    Sdk().SetBannerBackgroundColor(AdUnitId(), QColor(0, 0, 0, 255));
    Sdk().HideBanner(AdUnitId());
  } else {
    Sdk().LoadBanner(AdUnitId());
  }
  SetState(ControllerState::LoadingAd);
  ULog::LogEvent("ad_load", {{"ad_type", EnumName(AdType::Banner)}});
}

// The parameters are taken by value because this is a coroutine: after a suspension, references to
// the caller's arguments could dangle.
Task<> BannerAdController::OnAdLoaded(QString /*adUnitId*/, AdMediation::AdInfo adInfo) {
  _mostRecentlyLoadedTime = Time::UtcNow();
  if (State() != ControllerState::LoadingAd) {
    // An analysis can arrive before its load event, and OnAdAnalyzed has then already moved the
    // state to Ready. That case gets a warning, any other load outside LoadingAd an error; the
    // load is processed either way.
    if (IsRecentlyAnalyzed() && _mostRecentlyLoadedTime >= _mostRecentlyAnalyzedTime) {
      Log.LogWarning("ad load event occured after analyze event");
    } else {
      Log.LogError(
          Format("banner ad loaded event while not loading ad (state {0}, displayed {1}). This might indicate "
                 "a logic error",
                 NameOf(State()), _bannerIsDisplayed));
    }
  }
  SetLastLoadedAdInfo(adInfo);
  UpdateLastKnownWaterfall({adInfo.waterfallInfo});
  ++_numBannersLoaded;
  Journal.LogLoadSuccess(adInfo, static_cast<float>(RealNow() - _startLoadTime));
  if (!EnvironmentHelper::IsAdQualityEnabled()) {
    SetState(ControllerState::Ready);
    DispatchNewBannerAvailable();
    co_return;
  }
  // A newer load takes the gate over: the older one ends without deciding, since the times it would decide on are
  // the newer load's.
  const auto own = std::make_shared<CancellationSource>();
  // The new source is installed before the old one is cancelled: the older gate compares its own
  // source with this member when it resumes, and so finds that it has been displaced.
  if (const auto older = std::exchange(_timeoutWaitingForAdQualityEventAfterLoad, own)) older->Cancel();
  if (co_await AwaitVerdict(own)) DecideOnLoad();
  // A newer load may have put its source here by now; resetting that one would put its wait out of
  // CancelGateWait's reach.
  if (_timeoutWaitingForAdQualityEventAfterLoad == own) _timeoutWaitingForAdQualityEventAfterLoad.reset();
}

Task<bool> BannerAdController::AwaitVerdict(std::shared_ptr<CancellationSource> own) {
  if (IsRecentlyAnalyzed() || IsRecentlyBlocked()) {
    Log.LogVerbose("an ad-quality verdict came with this load; no need to wait for one");
    co_return true;
  }
  const double waitStart = RealNow();
  const double timeout = AnalysisTimeout();
  Log.LogVerbose(Format("waiting up to {0:.2f} s for the ad-quality verdict on this banner", timeout));
  const auto wait = co_await Tasks::Delay(timeout, own->Token()).Settled();
  // Success means the delay ran its full length without a verdict. This branch settles the load
  // itself and returns false, which keeps DecideOnLoad from settling it again.
  if (wait.Succeeded()) {
    Log.LogWarning("no ad-quality verdict came in time; the banner is shown anyway");
    ++_numAnalysisMissed;
    ClearEventTimes();
    SetState(ControllerState::Ready);
    DispatchNewBannerAvailable();
    co_return false;
  }
  if (!wait.IsCancelled()) {
    Log.Log(wait.Failure(), "OnAdLoaded", false, true);
    co_return false;
  }
  Log.LogVerbose(Format("the wait for the ad-quality verdict ended after {0:.2f} s", RealNow() - waitStart));
  // A verdict and a newer load both end the wait by cancellation; after a newer load `own` is no
  // longer the current source.
  co_return Application::IsPlaying() && _timeoutWaitingForAdQualityEventAfterLoad == own;
}

// An analysis is tested before a block, so the banner passes if both are recent. IsRecentlyLoaded
// belongs in both tests: after ClearEventTimes the three times are equal, 0 s apart, and the
// verdict tests alone would be true.
void BannerAdController::DecideOnLoad() {
  const bool recentlyLoaded = IsRecentlyLoaded();
  if (recentlyLoaded && IsRecentlyAnalyzed()) {
    Log.LogVerbose("ad analyzed, ready to show");
    ++_numBannersAnalyzed;
    // With the analysis at 10.0 s and the load at 10.4 s, the gap of 0.4 s is within the
    // one-second threshold: the load counts both as analysed and as out of order.
    if (_mostRecentlyAnalyzedTime < _mostRecentlyLoadedTime) {
      Log.LogWarning("the ad-quality analysis came before the load, out of order");
      ++_numAdQualityOutOfOrder;
    }
    ClearEventTimes();
    SetState(ControllerState::Ready);
    DispatchNewBannerAvailable();
  } else if (recentlyLoaded && IsRecentlyBlocked()) {
    Log.LogWarning("ad was blocked, ignoring this load");
    ++_numBannersAnalyzed;
    if (_mostRecentlyBlockedTime < _mostRecentlyLoadedTime) {
      Log.LogWarning("the ad-quality block came before the load, out of order");
      ++_numAdQualityOutOfOrder;
    }
    ClearEventTimes();
  } else {
    // No verdict matches this load, yet the banner is released. The message reads the event times,
    // so it has to come before they are cleared.
    Log.LogError(Format("unexpected state: recent {0} ({1:.2f})/analyzed {2} ({3:.2f})/blocked {4} ({5:.2f})",
                        recentlyLoaded, CappedSecondsSince(_mostRecentlyLoadedTime), IsRecentlyAnalyzed(),
                        CappedSecondsSince(_mostRecentlyAnalyzedTime), IsRecentlyBlocked(),
                        CappedSecondsSince(_mostRecentlyBlockedTime)));
    ClearEventTimes();
    SetState(ControllerState::Ready);
    DispatchNewBannerAvailable();
  }
}

// The journal needs the start time of the failed load, so it is written before PrepareNextAd can
// lead to a new one. Passing false asks for a back-off instead of a load at once.
void BannerAdController::OnAdLoadFailed(const QString& /*adUnitId*/, const AdMediation::ErrorInfo& errorInfo) {
  UpdateLastKnownWaterfall({errorInfo.waterfallInfo});
  Journal.LogLoadFailure(errorInfo, static_cast<float>(RealNow() - _startLoadTime));
  ClearEventTimes();
  SetState(ControllerState::Idle);
  PrepareNextAd(false);
}

void BannerAdController::ClearEventTimes() {
  Log.LogVerbose("clearing event timestamps");
  _mostRecentlyLoadedTime = _mostRecentlyAnalyzedTime = _mostRecentlyBlockedTime = kNever;
}

// With no verdict since the load, the load must be at most a second old. Once a verdict follows,
// the load is measured against that instead of the clock: with a timeout of 5 s, a load at 0 s and
// a block at 3 s match, however late this is called.
bool BannerAdController::IsRecentlyLoaded() const {
  if (_mostRecentlyLoadedTime == kNever) return false;
  const QDateTime& latestVerdict = std::max(_mostRecentlyAnalyzedTime, _mostRecentlyBlockedTime);
  if (_mostRecentlyLoadedTime > latestVerdict) {
    return Approximately(_mostRecentlyLoadedTime, Time::UtcNow(), kRecentEventThresholdSeconds);
  }
  // Either verdict after the load counts, a block as much as an analysis: a blocked banner must be recognised.
  return Approximately(_mostRecentlyLoadedTime, latestVerdict, AnalysisTimeout());
}

// The window depends on the order. An analysis after the load may take as long as the timeout; one
// before it must lie within a second, so 0.8 s ahead of the load counts and 1.2 s ahead does not.
bool BannerAdController::IsRecentlyAnalyzed() const {
  const double span =
      _mostRecentlyAnalyzedTime > _mostRecentlyLoadedTime ? AnalysisTimeout() : kRecentEventThresholdSeconds;
  return Approximately(_mostRecentlyAnalyzedTime, _mostRecentlyLoadedTime, span);
}

bool BannerAdController::IsRecentlyBlocked() const {
  const double span =
      _mostRecentlyBlockedTime > _mostRecentlyLoadedTime ? AnalysisTimeout() : kRecentEventThresholdSeconds;
  return Approximately(_mostRecentlyBlockedTime, _mostRecentlyLoadedTime, span);
}

void BannerAdController::CancelGateWait() const {
  // The gate resumes inside this call and lets go of its source, so the source is held here until the call ends.
  if (const auto wait = _timeoutWaitingForAdQualityEventAfterLoad) wait->Cancel();
}

// The time is stamped first, because the gate that CancelGateWait resumes compares it with the
// load time.
void BannerAdController::OnAdAnalyzed(const AdQuality::IncidentData& incident) {
  _mostRecentlyAnalyzedTime = Time::UtcNow();
  Log.Log(Format("OnAdAnalyzed: {0} for {1}/{2}/{3}; shouldLoadNewAd: {4}", AdQuality::NameOf(incident.analyzeResult),
                 incident.adNetwork, AdQuality::NameOf(incident.adFormat), incident.creativeId,
                 incident.shouldLoadNewAd));
  if (IsRecentlyLoaded()) {
    const double spent = SecondsBetween(_mostRecentlyLoadedTime, _mostRecentlyAnalyzedTime);
    if (spent < AnalysisTimeout()) Log.LogVerbose(Format("Time spent analyzing ad: {0:.2f}s", spent));
  }
  LogAdQualityIncidentEvent("appharbr_ad_analyzed", incident);
  // After a timeout the banner may already be ready or on screen; returning here keeps a late
  // analysis from turning DisplayInterval back into Ready.
  if (State() == ControllerState::Ready || State() == ControllerState::DisplayInterval) {
    Log.LogError("AdAnalyzed: already ready. Maybe this analysis is very late");
    return;
  }
  SetState(ControllerState::Ready);
  CancelGateWait();
}

void BannerAdController::OnAdBlocked(const AdQuality::IncidentData& incident) {
  _mostRecentlyBlockedTime = Time::UtcNow();
  SetState(ControllerState::Idle);
  Log.Log(Format("OnAdBlocked: {0} for {1}/{2}; shouldLoadNewAd: {3}; CID: {4}",
                 AdQuality::NameOf(incident.analyzeResult), incident.adNetwork, AdQuality::NameOf(incident.adFormat),
                 incident.shouldLoadNewAd, incident.creativeId));
  if (IsRecentlyLoaded()) {
    const double spent = SecondsBetween(_mostRecentlyLoadedTime, _mostRecentlyBlockedTime);
    if (spent < AnalysisTimeout()) Log.LogVerbose(Format("Time spent analyzing blocked ad: {0:.2f}s", spent));
  }
  // The banner reports its blocks under the analysed event's name.
  LogAdQualityIncidentEvent("appharbr_ad_analyzed", incident);
  // The gate has to finish with the blocked banner first: DecideOnLoad reads and clears the event
  // times before a new load is prepared.
  CancelGateWait();
  if (incident.shouldLoadNewAd) {
    SetState(ControllerState::Idle);
    PrepareNextAd(true);
  }
}

void BannerAdController::DispatchNewBannerAvailable() {
  if (State() != ControllerState::Ready)
    Log.LogError("invoking new banner available event when not ready; logic error?");
  Log.LogVerbose("invoking new banner available event");
  // An exception from a listener would otherwise unwind through the gate and skip the release of
  // its source in OnAdLoaded.
  try {
    NewBannerAvailable.Raise();
  } catch (...) {
    Log.LogError("error invoking new banner available event: " + MessageOf(std::current_exception()));
  }
}

void BannerAdController::OnAdClicked(const QString& /*adUnitId*/, const AdMediation::AdInfo& adInfo) const {
  Log.Log("AdClicked event");
  ULog::LogEvent("ad_click_evt", {{"ad_type", EnumName(AdType::Banner)},
                                  {"ad_network_name", adInfo.networkName},
                                  {"ad_creative_id", adInfo.creativeIdentifier}});
}

void BannerAdController::OnAdExpanded(const QString& /*adUnitId*/, const AdMediation::AdInfo& adInfo) const {
  Log.Log("AdExpanded event");
  ULog::LogEvent("ad_banner_expanded",
                 {{"ad_network_name", adInfo.networkName}, {"ad_creative_id", adInfo.creativeIdentifier}});
}

void BannerAdController::OnAdCollapsed(const QString& /*adUnitId*/, const AdMediation::AdInfo& adInfo) const {
  Log.Log("AdCollapsed event");
  ULog::LogEvent("ad_banner_collapsed",
                 {{"ad_network_name", adInfo.networkName}, {"ad_creative_id", adInfo.creativeIdentifier}});
}

void BannerAdController::OnAdRevenuePaid(const QString& adUnitId, const AdMediation::AdInfo& adInfo) const {
  OnRevenuePaid(adUnitId, adInfo);
}
