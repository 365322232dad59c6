/*
 * Runs one ad format's load cycle and reacts to what the ad-quality SDK says about its ads.
 * PrepareNextAd refuses a load that is not needed or already under way, LoadWithExponentialDelay
 * waits if the last one failed, and DoLoadAd, supplied by the subclass, makes the request. Show
 * checks the recorded state against AdReady() and sends the controller back into that cycle when
 * it is stuck. SDK verdicts pass a format filter and a guarded call before they reach their
 * handlers, and a blocked ad can start the cycle again. The state in _controllerState ties these
 * paths together, so subclasses must report each change through SetState.
 */
#include "ads/controllers/AdController.h"

#include <cmath>
#include <ranges>

#include "backend/crash_keys/CrashReportKeys.h"
#include "engine/core/Text.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "framework/analytics/AnalyticsEvents.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/threading/ThreadDetect.h"

namespace {

// The switch has no default, so a value outside the listed formats falls through to the error log.
// Banned returns nothing quietly, because having no key is normal for it.
std::optional<CrashReportKeys::Key> StateKeyOf(AdType type) {
  switch (type) {
    case AdType::Rewarded: return CrashReportKeys::Key::RewardedAdState;
    case AdType::Interstitial: return CrashReportKeys::Key::InterstitialAdState;
    case AdType::Banner: return CrashReportKeys::Key::BannerAdState;
    case AdType::Banned: return std::nullopt;
  }
  ULog::LogError(Format("no crash-report key for the state of ad type {0}", static_cast<int>(type)));
  return std::nullopt;
}

// A format without a counterpart gives nullopt, which equals no controller's Type, so its events
// are dropped.
std::optional<AdType> TypeOf(AdQuality::AdFormat format) {
  switch (format) {
    case AdQuality::AdFormat::Banner: return AdType::Banner;
    case AdQuality::AdFormat::Interstitial: return AdType::Interstitial;
    case AdQuality::AdFormat::Rewarded: return AdType::Rewarded;
    default: return std::nullopt;
  }
}

// Formats that are worth an error in the log when an event names them; other unmatched formats are
// ignored in silence.
bool IsUnhandledFormat(AdQuality::AdFormat format) {
  return format == AdQuality::AdFormat::Native || format == AdQuality::AdFormat::RewardedInterstitial ||
         format == AdQuality::AdFormat::SplashScreen;
}

}  // namespace

// Members are initialised in the order of their declaration: Log comes before Type and so takes
// its name from the parameter, and _journal must come before Journal, which refers to the object
// it owns.
AdController::AdController(AdUnitConfig adUnits, AdType adType, AdInProgressCallback adInProgress, Callback watched,
                           Callback adDismissed)
    : AdUnits(std::move(adUnits)),
      AdInProgress(std::move(adInProgress)),
      AdWasWatched(std::move(watched)),
      AdWasDismissed(std::move(adDismissed)),
      Log(ULogPrefixer::Get(EnumName(adType) + "AdController")),
      Type(adType),
      _journal(std::make_shared<AdMetrics>(adType, *this)),
      Journal(*_journal) {
  // The members are tested, not the parameters, which the initialiser list has already moved from.
  if (!AdInProgress) throw ArgumentNullError("adInProgress");
  if (!AdWasWatched) throw ArgumentNullError("watched");
  if (!AdWasDismissed) throw ArgumentNullError("adDismissed");
  // Ids of "NA" are not empty, so a set that switches formats off passes.
  if (AdUnits.IsEmpty()) throw ArgumentError("ad unit ids empty (Parameter 'adUnits')");
  // The format is known by now, so the first state goes under the format's own crash-report key.
  SetState(ControllerState::Idle);
  auto& adQuality = AdQuality::Get();
  adQuality.AdAnalyzed.Subscribe(this, &AdController::FilterAdAnalyzed);
  adQuality.AdBlocked.Subscribe(this, &AdController::FilterAdBlocked);
  adQuality.AdIncident.Subscribe(this, &AdController::FilterAdIncident);
}

AdController::~AdController() {
  // A back-off wait or a banner sequence may still be under way; none of them may resume into a half-destroyed
  // controller.
  Owner::End(this);
}

// Only a real change is logged, but the crash-report key is written on every call. The constructor
// relies on this: its Idle equals the member's initial value, yet the key still has to be set.
void AdController::SetState(ControllerState state) {
  if (state != _controllerState) Log.LogVerbose("state changed to " + NameOf(state));
  _controllerState = state;
  if (const auto key = StateKeyOf(Type)) CrashReportKeys::Set(*key, NameOf(state));
}

void AdController::PrepareNextAd(bool lastLoadSuccessful) {
  Log.LogVerbose(Format("{0}, {1}", QString("PrepareNextAd"), lastLoadSuccessful));
  // A ready ad is checked first and wins over whatever state is recorded, so the state is brought
  // back into line with it.
  if (AdReady()) {
    Log.LogError("PrepareNextAd failed - reason: ad is already ready");
    SetState(ControllerState::Ready);
    return;
  }
  if (State() == ControllerState::LoadingAd) {
    Log.LogError("PrepareNextAd: already loading an ad");
    return;
  }
  // A second wait would raise the attempt counter again and end in a second load request.
  if (State() == ControllerState::ExpBackoffDelay) {
    Log.LogError(Format("PrepareNextAd: already waiting for backoff ({0:.2f}s so far); ignoring",
                        RealNow() - _backoffStartTime));
    return;
  }
  LoadWithExponentialDelay(lastLoadSuccessful);
}

// The counter goes up before it is used, so the first failure gives 2^1 = 2 s, the second 4 s and
// the sixth 64 s. The exponent is capped from there on, while the counter keeps rising for the
// log: attempt 9 still waits 64 s.
float AdController::NextBackoffSeconds() {
  ++_numAttempts;
  return std::exp2(static_cast<float>(std::min(kMaxBackoffExponent, _numAttempts)));
}

Task<> AdController::LoadWithExponentialDelay(bool lastLoadSuccessful) {
  float timeSpentWaiting = 0;
  // An exception here is logged and the load goes ahead all the same, since giving up would leave
  // the format without an ad. The reported waiting time is then 0 unless it had already been
  // measured.
  try {
    if (lastLoadSuccessful) {
      _numAttempts = 0;
      Log.LogVerbose("last load was successful; reset exp delay attempt counter");
    } else {
      const float delay = NextBackoffSeconds();
      Log.LogVerbose(Format("will wait {0:.2f} s before ad load retry #{1}", delay, _numAttempts));
      // Set before the state changes, because PrepareNextAd reads it to tell how long a wait has
      // lasted so far.
      _backoffStartTime = RealNow();
      SetState(ControllerState::ExpBackoffDelay);
      ULog::LogEvent("ad_exp_backoff", {{"ad_type", EnumName(Type)}});
      co_await Tasks::Delay(delay);
      // Measured on the real clock instead of taken from the requested delay, as the routine may
      // resume later than asked.
      timeSpentWaiting = static_cast<float>(RealNow() - _backoffStartTime);
      Log.Log(Format("waited {0:.2f} s before retry attempt #{1}", timeSpentWaiting, _numAttempts));
    }
  } catch (...) {
    ULog::Log(std::current_exception(), Log.PrependMessage() + ":LoadWithDelay", false, true);
  }
  // Ends the back-off state before the request, also when the wait failed; otherwise PrepareNextAd
  // would keep refusing as if the wait were still on.
  SetState(ControllerState::Idle);
  DoLoadAd(timeSpentWaiting);
}

// A pre-check that puts nothing on screen itself. False means that no ad was ready in state Idle
// or Ready and that PrepareNextAd was called to recover.
bool AdController::Show(const QString& /*customData*/) {
  // Drops a stopwatch left running by an earlier show. One that was stopped keeps its time, so
  // LastAdWatchTimeSeconds still answers for the earlier ad.
  if (_adWatchTimer.startedAt) _adWatchTimer = {};
  const bool adReady = AdReady();
  if (!adReady && State() == ControllerState::Idle) {
    Log.LogWarning("not banned, but idle with no ad ready - trigger ad load so we're not stuck");
    // Passing false treats this as a failed load, so a back-off wait comes first: 2 s if the
    // counter stood at 0.
    PrepareNextAd(false);
    return false;
  }
  if (!adReady && State() == ControllerState::Ready) {
    Log.LogError("ad not ready, but state is " + NameOf(State()) + ". Forcing new load");
    // PrepareNextAd does not refuse in state Ready when AdReady() is false, so the load goes
    // through without a reset to Idle.
    PrepareNextAd(false);
    return false;
  }
  // AdReady() outranks the recorded state, which is corrected here so that the show can go on.
  if (adReady && State() != ControllerState::Ready) {
    Log.LogError(Format("AdReady = {0} but State = {1}", adReady, NameOf(State())));
    SetState(ControllerState::Ready);
  }
  return true;
}

// Moves the running stretch into the elapsed time. Started at 100 and cancelled at 112.5, it keeps
// 12.5 s; a second call finds no start time and adds nothing.
void AdController::CancelWatchTimer() {
  if (!_adWatchTimer.startedAt) return;
  _adWatchTimer.elapsed += RealNow() - *_adWatchTimer.startedAt;
  _adWatchTimer.startedAt.reset();
}

// Adds the running stretch to the stored time, so it can be read during an ad as well as after it.
// Before the first start it gives 0.
float AdController::LastAdWatchTimeSeconds() const {
  const double running = _adWatchTimer.startedAt ? RealNow() - *_adWatchTimer.startedAt : 0;
  return static_cast<float>(_adWatchTimer.elapsed + running);
}

void AdController::ToggleAdWatchTimer(bool startTimer) {
  if (startTimer) {
    // Replaces the whole struct, which also sets the elapsed time back to 0.
    _adWatchTimer = {.startedAt = RealNow()};
  } else if (_adWatchTimer.startedAt) {
    CancelWatchTimer();
    Log.Log(Format("watch duration: {0:.2f} s", LastAdWatchTimeSeconds()));
  }
}

// A waterfall is usable if it has a name or a latency other than 0. For A, absent, and one with no
// name and latency 0, the walk skips the last two and returns A.
std::optional<AdMediation::WaterfallInfo> AdController::GetMostRecentWaterfall(
    const std::vector<std::optional<AdMediation::WaterfallInfo>>& oldestToNewest) {
  for (const auto& waterfall : std::ranges::reverse_view(oldestToNewest)) {
    if (waterfall && (!waterfall->name.isEmpty() || waterfall->latencyMillis != 0)) return waterfall;
  }
  return std::nullopt;
}

void AdController::UpdateLastKnownWaterfall(const std::vector<std::optional<AdMediation::WaterfallInfo>>& newestLast) {
  // The known waterfall goes in as the oldest candidate, so any usable new one beats it and it
  // survives when there is none.
  std::vector<std::optional<AdMediation::WaterfallInfo>> candidates{_lastKnownWaterfall};
  candidates.insert(candidates.end(), newestLast.begin(), newestLast.end());
  _lastKnownWaterfall = GetMostRecentWaterfall(candidates);
}

// Describes the ad through the info of the last load, so it has to be called before a later load
// replaces that info.
void AdController::LogAdShowForMostRecentlyLoadedAd() const {
  const auto& info = LastLoadedAdInfo();
  const QString network = info && !info->networkName.isEmpty() ? info->networkName : "<none>";
  ULog::LogEvent("ad_show", {{"ad_type", EnumName(Type)},
                             {"ad_network_name", network},
                             {"ad_creative_id", info ? info->creativeIdentifier : QString()}});
}

void AdController::OnRevenuePaid(const QString& adUnit, const std::optional<AdMediation::AdInfo>& info) const {
  // Revenue for another ad unit, or without any info, is not reported.
  if (adUnit != AdUnitId() || !info) return;
  const auto orUnknown = [](const QString& text) { return text.isEmpty() ? QString("unknown") : text; };
  AnalyticsEvents::SendAdRevenueEvent({.adUnitId = AdUnitId(),
                                       .adNetwork = orUnknown(info->networkName),
                                       .adType = EnumName(Type),
                                       .creativeId = orUnknown(info->creativeIdentifier),
                                       .revenueUsd = info->revenue,
                                       .precision = info->revenuePrecision});
}

// Selects by format alone. A controller of type Banned matches no format and so handles no
// verdicts.
bool AdController::IsAdQualityEventForThisController(const AdQuality::IncidentData& incident) const {
  if (IsUnhandledFormat(incident.adFormat)) {
    Log.LogError("ad-quality event for an unhandled ad format: " + AdQuality::NameOf(incident.adFormat));
    return false;
  }
  if (TypeOf(incident.adFormat) != Type) return false;
  // On staging a foreign ad unit id is logged as an error, but the event is still accepted.
  if (EnvironmentHelper::IsStaging() && incident.adUnitId != AdUnitId()) {
    Log.LogError("ad-quality event for ad unit " + incident.adUnitId + ", but this controller's is " + AdUnitId());
  }
  return true;
}

// The handler is passed as a pointer to a virtual method, so a subclass's override is the one that
// runs.
void AdController::FilterAdAnalyzed(AdQuality::IncidentData incident) {
  if (IsAdQualityEventForThisController(incident))
    HandleVerdict(":OnAdAnalyzed", incident, &AdController::OnAdAnalyzed);
}

void AdController::FilterAdBlocked(AdQuality::IncidentData incident) {
  if (IsAdQualityEventForThisController(incident)) HandleVerdict(":OnAdBlocked", incident, &AdController::OnAdBlocked);
}

void AdController::FilterAdIncident(AdQuality::IncidentData incident) {
  if (IsAdQualityEventForThisController(incident)) {
    HandleVerdict(":OnAdIncident", incident, &AdController::OnAdIncident);
  }
}

void AdController::HandleVerdict(const QString& handlerName, const AdQuality::IncidentData& incident,
                                 void (AdController::*handler)(const AdQuality::IncidentData&)) {
  // The thread check sits inside the try: on a wrong thread the handler is skipped and the failure
  // is logged, and nothing is thrown into the SDK's callback.
  try {
    ThreadDetect::ThrowIfNotMainThread();
    (this->*handler)(incident);
  } catch (...) {
    Log.Log(std::current_exception(), Log.PrependMessage() + handlerName, false, true);
  }
}

void AdController::OnAdAnalyzed(const AdQuality::IncidentData& incident) {
  // An unsupported adapter means the ad was not examined, hence the warning; the analytics event
  // goes out in both cases.
  if (incident.analyzeResult == AdQuality::AnalysisResult::NotAnalyzedAdNetworkAdapterNotSupported) {
    Log.LogWarning(Format("OnAdAnalyzed: NotAnalyzedAdNetworkAdapterNotSupported for {0}/{1}; shouldLoadNewAd: {2}",
                          incident.adNetwork, AdQuality::NameOf(incident.adFormat), incident.shouldLoadNewAd));
  } else {
    Log.Log(Format("OnAdAnalyzed: {0} for {1}/{2}; shouldLoadNewAd: {3}", AdQuality::NameOf(incident.analyzeResult),
                   incident.adNetwork, AdQuality::NameOf(incident.adFormat), incident.shouldLoadNewAd));
  }
  LogAdQualityIncidentEvent("appharbr_ad_analyzed", incident);
}

void AdController::OnAdBlocked(const AdQuality::IncidentData& incident) {
  Log.Log(Format("OnAdBlocked: {0} for {1}/{2}; shouldLoadNewAd: {3}", AdQuality::NameOf(incident.analyzeResult),
                 incident.adNetwork, AdQuality::NameOf(incident.adFormat), incident.shouldLoadNewAd));
  if (incident.shouldLoadNewAd) {
    // PrepareNextAd refuses while the state is LoadingAd or ExpBackoffDelay, so the state is
    // cleared first.
    SetState(ControllerState::Idle);
    if (AdReady()) Log.LogWarning("incident data says we should load a new ad, but ad is already ready");
    // True resets the attempt counter, so a replacement is requested without a back-off wait.
    PrepareNextAd(true);
  }
  LogAdQualityIncidentEvent("appharbr_ad_blocked", incident);
}

// Only reports. The wish for a new load is logged here, while this class acts on it in
// OnAdBlocked.
void AdController::OnAdIncident(const AdQuality::IncidentData& incident) {
  Log.Log(Format("OnAdIncident: {0}/{1}; CID {2}; new load: {3}", AdQuality::NameOf(incident.analyzeResult),
                 incident.adNetwork, incident.creativeId, incident.shouldLoadNewAd));
  for (qsizetype i = 0; i < incident.blockReasons.size(); ++i) {
    Log.Log(Format("Block reason {0}: {1}", i + 1, incident.blockReasons[i]));
  }
  for (qsizetype i = 0; i < incident.reportReasons.size(); ++i) {
    Log.Log(Format("Report reason {0}: {1}", i + 1, incident.reportReasons[i]));
  }
  LogAdQualityIncidentEvent("appharbr_ad_incident", incident);
}

void AdController::LogAdQualityIncidentEvent(const QString& eventName, const AdQuality::IncidentData& incident) const {
  Analytics::Parameters parameters{{"ad_network_name", incident.adNetwork},
                                   {"ad_type", EnumName(Type)},
                                   {"ad_creative_id", incident.creativeId},
                                   {"appharbr_analyze_result", AdQuality::NameOf(incident.analyzeResult)}};
  // Optional parameters are left out when empty, not sent as empty texts. Several reasons share
  // one parameter: "a" and "b" become "a;b".
  if (!incident.blockReasons.isEmpty())
    parameters.push_back({"appharbr_block_reason", incident.blockReasons.join(';')});
  if (!incident.reportReasons.isEmpty()) {
    parameters.push_back({"appharbr_report_reason", incident.reportReasons.join(';')});
  }
  if (!incident.userDefinedDomain.isEmpty()) {
    parameters.push_back({"appharbr_user_defined_domain", incident.userDefinedDomain});
  }
  if (!incident.userDefinedApp.isEmpty()) parameters.push_back({"appharbr_user_defined_app", incident.userDefinedApp});
  ULog::LogEvent(eventName, parameters);
}

// The one clock for back-off and watch times; start times are only comparable with readings from
// here.
double AdController::RealNow() {
  return Time::Now(TimeBase::Real);
}
