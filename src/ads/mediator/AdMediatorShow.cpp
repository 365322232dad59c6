// The mediator's decision before each play, the reward decision after the ad, and the banner switch.
#include "ads/controllers/AdController.h"
#include "ads/mediator/AdMediator.h"
#include "ads/mediator/AdMediatorConfiguration.h"
#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/remote_config/RemoteConfig.h"
#include "backend/shared_sign_in/SharedSignIn.h"
#include "data/android/AndroidUserWentHomeWatcher.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/Application.h"
#include "engine/core/Text.h"
#include "engine/motion/Tweens.h"
#include "engine/storage/Preferences.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/environment/Version.h"
#include "framework/logging/ULog.h"
#include "framework/time/TimeEx.h"
#include "shell/consent/TermsAgreement.h"
#include "ui/extensions/StringExtensions.h"

namespace {

// For this long after an ad ends, `_wasWatchingAd` stays true and shared sign-in on app focus
// stays off.
constexpr double kWatchingAdAfterItEndsSeconds = 5;

}  // namespace

// Runs its checks from cheap to binding and returns true only if a controller reported that its ad
// shows. On false no full-screen ad was started, whatever the reason.
bool AdMediator::ShowAd() {
  const ULogPrefixer log = ULogPrefixer::Get("AdMediator:ShowAd");
  // The flag lives in the preferences, so a 1 found here comes from an ad that never reported its
  // end, even in an earlier run, or from SkipNextAd(true). It is cleared and saved before
  // returning, so it costs one ad and not every later one.
  if (Preferences::GetInt(kAdInProgressKey) == 1) {
    Preferences::SetInt(kAdInProgressKey, 0);
    Preferences::Save();
    log.Log("Player had a previous ad in progress. Skipping ad...");
    ULog::LogEvent("ad_bypass", "generic_string_param", 1);
    return false;
  }
  // This must come first: it creates `_adCycle`, which the next two lines dereference.
  UpdateAdCycle();
  SkipUnshowableAdsInCycle();
  const AdType adType = _adCycle->Peek();
  _adFinished = false;
  if (!HasEnoughTimeElapsedSinceLastAdShow()) {
    log.Log("skipping ad: minimum time between ads not elapsed");
    return false;
  }
  log.LogVerbose(Format("current ad type: [{0}]", adType));
  if (!IsAbleToShowAd(adType)) {
    if (IsReady() && IsAdNa(adType)) ULog::LogEvent("ad_id_is_na", "ad_type", EnumName(adType));
    return false;
  }
  // Asked only after the ad has passed every other check, because asking uses up a pending skip
  // request and a yes deducts a free play. Asked earlier, both could be spent on a play that had
  // no ad anyway.
  if (QString reason; IsNextPlayFree(reason)) {
    log.Log("skipping ad: " + reason);
    if (_mediatorConfig) _mediatorConfig->DeductFreePlay();
    return false;
  }
  try {
    if (!ShowPreferredOrOther(adType)) return false;
    // Only an ad that showed starts the minimum gap; after a failed attempt the next play may try
    // again at once.
    _lastAdPlayTime = TimeEx::unscaledTime();
    return true;
  } catch (...) {
    ULog::Log(std::current_exception(), "AdMediator:ShowAd");
    return false;
  }
}

// Tries the type the cycle asks for, then the other full-screen type if that one is loaded and the
// first is not.
bool AdMediator::ShowPreferredOrOther(AdType adType) {
  IAdController* preferred = ControllerOf(adType);
  const AdType otherType = GetOtherAdType(adType);
  IAdController* other = ControllerOf(otherType);
  const bool canShowOther = CanShowAdOfType(otherType);
  if (preferred->Show(_customData)) return true;
  // If the preferred ad is ready and still did not show, the cause is not a missing load, so there
  // is no swap.
  if (!canShowOther || preferred->AdReady() || !other->AdReady()) return false;

  // Read before the other ad starts, so the event below carries the wait as it was at the moment
  // of the swap.
  const float preferredWait = preferred->AdWaitTime();
  _log.LogWarning(Format("{0} was not ready but {1} is", adType, otherType));
  // The other ad is an extra one, so the cycle goes one step back. When that ad completes,
  // CheckAdFinish moves one step forward and lands on the type that was not ready, which is then
  // still due. If the other ad does not show either, the Next() below undoes the step.
  _adCycle->Back();
  const bool isShown = other->Show(_customData);
  if (!isShown) _adCycle->Next();
  ULog::LogEvent("ad_not_ready_swap",
                 {{"ad_type", EnumName(adType)}, {"preferred_ad_wait_time", static_cast<double>(preferredWait)}});
  return isShown;
}

// Creates the cycle on first use and lets it follow a changed remote rate. Until the remote config
// is ready the present cycle is simply kept.
void AdMediator::UpdateAdCycle() {
  if (!_adCycle) _adCycle = std::make_unique<AdCycle>();
  if (RemoteConfig::IsCreated() && RemoteConfig::Instance()->IsReady()) _adCycle->RegenerateIfRateChanged();
}

void AdMediator::SkipUnshowableAdsInCycle() {
  // The loop below ends only at a type that can show, so without this test it would never stop
  // when every entry is "NA" or the mediator has not started.
  const bool anyShowable = std::ranges::any_of(*_adCycle, [this](AdType type) { return CanShowAdOfType(type); });
  if (!anyShowable || CanShowAdOfType(_adCycle->Peek())) return;
  while (!CanShowAdOfType(_adCycle->Peek())) _adCycle->Next();
  ULog::LogWarning(Format("AdMediator: ShowAd() - skipped to {0} in cycle", _adCycle->Peek()));
}

// A looser test than IsAbleToShowAd: it ignores version, sign-in and points and logs nothing, so
// it can be asked for every entry of the cycle.
bool AdMediator::CanShowAdOfType(AdType type) const {
  return IsReady() && !IsAdNa(type);
}

bool AdMediator::HasEnoughTimeElapsedSinceLastAdShow() const {
  // Zero means that no ad has shown yet, so the first one never waits. The gap counts from the
  // successful Show() and not from the end of the ad: after a show at 100 s, a play at 104 s is
  // refused and one at 105 s passes.
  return _lastAdPlayTime <= 0 || TimeEx::unscaledTime() - _lastAdPlayTime >= kMINIMUM_TIME_BETWEEN_ADS_SECONDS;
}

// The full check for one type, with the cause of each refusal logged. The general conditions come
// first, then the ad unit id, then the extra iOS conditions.
bool AdMediator::IsAbleToShowAd(AdType type) const {
  const ULogPrefixer log = ULogPrefixer::Get(Format("IsAbleToShowAd({0})", type));
  if (!IsReady()) {
    LogReasonWhyMediatorNotReady(log);
    return false;
  }
  if (!IsLatestLiveVersion()) {
    log.LogError("Failed - Reason: Latest live version");
    return false;
  }
  // Only an id that is present and reads as NA blocks the type; an absent id passes this test.
  const auto isNa = [](const AdUnitConfig::Id& id) { return id && StringExtensions::IsNA(*id); };
  switch (type) {
    case AdType::Rewarded:
    case AdType::Interstitial:
      if (isNa(type == AdType::Rewarded ? _latestAdUnitIds.Rewarded() : _latestAdUnitIds.Interstitial())) {
        log.Log("Failed - ad unit id is NA");
        return false;
      }
      break;
    case AdType::Banner:
      if (isNa(_latestAdUnitIds.Banner())) {
        log.Log("Failed - ad unit id is NA");
        return false;
      }
      if (!_allowBanners) {
        log.Log("Failed - banners are not currently allowed");
        return false;
      }
      break;
    case AdType::Banned: log.Log("Failed - will never show"); return false;
    default: throw ArgumentOutOfRangeError("adType");
  }
  // The remaining conditions hold for iOS alone: the player must be signed in and have a points
  // balance other than zero.
  if (!EnvironmentHelper::IsIos()) return true;
  if (!Auth::User().IsAuthenticated()) {
    log.Log("Failed - user is not authenticated on iOS");
    return false;
  }
  // Without user data or a cached config the pointer is null, which ends in the refusal below,
  // just like zero points.
  const auto config =
      UserDataManager::IsCreated() ? UserDataManager::Instance()->GetUserRewardConfigCachedValue() : nullptr;
  if (config && config->ZorvoPoints() != 0) return true;
  log.Log("Failed - no zorvo points on iOS");
  return false;
}

// Logs the first cause that applies, so the order matters. Expected causes get a plain log; the
// last line is an error because none of the known causes explains the state.
void AdMediator::LogReasonWhyMediatorNotReady(const ULogPrefixer& log) const {
  if (TestLoops::IsTestScenario()) return log.Log("mediator not ready - test scenario");
  if (!CanInitWithLatestAdUnits()) return log.Log("mediator not ready - empty or NA ad units");
  if (!EnvironmentHelper::AdsEnabled()) return log.LogWarning("mediator not ready - ads are disabled");
  if (!TermsAgreement::AreTermsAgreed()) return log.LogError("mediator not ready - terms weren't agreed to");
  if (EnvironmentHelper::IsIos() && !Auth::User().IsAuthenticated()) {
    return log.Log("mediator not ready - user is not authenticated");
  }
  log.LogError(Format("mediator not ready - mediator state {0}", _state));
}

bool AdMediator::IsLatestLiveVersion() const {
  // A build newer than the remote "latest_live_build" shows no ads at all.
  return Version::Compare(RemoteConfig::Instance()->GetLatestLiveBuild(), Application::Version()) >= 0;
}

// The pointer is borrowed from the mediator. It is null for Banned and for a controller that has
// not been built.
IAdController* AdMediator::ControllerOf(AdType type) const {
  switch (type) {
    case AdType::Rewarded: return _rewarded.get();
    case AdType::Interstitial: return _interstitial.get();
    case AdType::Banner: return _banner.get();
    case AdType::Banned: break;
  }
  return nullptr;
}

AdType AdMediator::GetOtherAdType(AdType type) {
  // Every type except Rewarded, so also Banner and Banned, maps to Rewarded.
  return type == AdType::Rewarded ? AdType::Interstitial : AdType::Rewarded;
}

// Not a pure question: a pending skip request is cleared by the call that reports it, so a second
// call falls through to the game's own rule. Without a game configuration the play is not free and
// `reason` stays empty.
bool AdMediator::IsNextPlayFree(QString& reason) {
  reason.clear();
  if (_willSkipNextAd) {
    _willSkipNextAd = false;
    reason = "ad skipped by request";
    return true;
  }
  return _mediatorConfig && _mediatorConfig->NextPlayIsFree(reason);
}

// The data stays in force for every later full-screen ad and banner until it is replaced; showing
// an ad does not clear it.
void AdMediator::SetCustomData(const QString& customData) {
  ULog::Log(Format("AdMediator: Custom data for the next ad watch = [{0}]", customData));
  _customData = customData;
}

// Shares its stored flag with a running ad, so the next ShowAd takes the bypass at its top, even
// after a restart. SetWillSkipNextAd differs: it is held in memory and goes through the free-play
// path.
void AdMediator::SkipNextAd(bool toggle) {
  ULog::Log(Format("AdMediator: SkipNextAd() [{0}]", toggle));
  Preferences::SetInt(kAdInProgressKey, toggle ? 1 : 0);
  Preferences::Save();
}

// Called with 1 when a full-screen ad starts and 0 when it ends. The value is saved at once so
// that it survives if the app is closed during the ad.
void AdMediator::AdInProgress(int active) {
  Preferences::SetInt(kAdInProgressKey, active);
  Preferences::Save();
  // The settling of an ad that ended shortly before this one must not cut into it.
  _watchingAdSettles.Kill();
  if (active == 1) {
    AndroidUserWentHomeWatcher::StartListening();
    _wasWatchingAd = true;
    SharedSignIn::EnableAttemptOnAppFocus(false);
    return;
  }
  AndroidUserWentHomeWatcher::StopListening();
  // The end takes effect late. If an ad ends at 60 s, the flags change at 65 s; if another starts
  // at 62 s, the Kill() above drops this step and `_wasWatchingAd` stays true throughout.
  _watchingAdSettles = Tweens::After(this, kWatchingAdAfterItEndsSeconds, [this] {
    _wasWatchingAd = false;
    SharedSignIn::EnableAttemptOnAppFocus(true);
  });
}

void AdMediator::ReportAdCompletion() {
  // A repeated report for the same ad stops here, so "ad_finish" is logged once until ShowAd
  // clears the flag again.
  if (_adFinished) return;
  _adFinished = true;
  // The cycle still points at the ad that ran, because it moves on only in CheckAdFinish. This
  // report therefore has to come before that step.
  const bool isInterstitial = _adCycle->Peek() == AdType::Interstitial;
  const IAdController* controller = isInterstitial ? _interstitial.get() : _rewarded.get();
  const auto& info = controller->LastLoadedAdInfo();
  ULog::LogEvent("ad_finish", {{"ad_type", isInterstitial ? "Interstitial" : "Rewarded"},
                               {"ad_network_name", info ? info->networkName : QString()},
                               {"ad_creative_id", info ? info->creativeIdentifier : QString()},
                               {"ad_watch_time", static_cast<double>(controller->LastAdWatchTimeSeconds())}});
}

void AdMediator::AdDismissed() {
  _log.Log("ad dismissed");
  // Ends the ad before judging it, so the stored flag is already 0 when the handlers of the
  // complete or dismissed event run.
  AdInProgress(0);
  Preferences::Save();
  CheckAdFinish();
}

// Turns the end of an ad into one of two events. A reported completion counts as watched; without
// one, only a player who went home counts as having skipped.
void AdMediator::CheckAdFinish() {
  if (_adFinished) {
    // The cycle moves before the event is raised, so a handler that asks for the next ad already
    // gets the next entry.
    _adCycle->Next();
    ULog::LogEvent("check_ad_watch", {{"watched_ad", 1}, {"ad_check_result", "Successful rewarded ad callback"}});
    return OnAdWatchComplete.Raise();
  }
  if (AndroidUserWentHomeWatcher::DidUserGoHome()) {
    ULog::LogEvent("check_ad_watch", {{"watched_ad", 0}, {"ad_check_result", "Ad was skipped"}});
    // The cycle does not move on this path, so the same type is due again at the next play.
    const IAdController* controller = ControllerOf(_adCycle->Peek());
    const auto& info = controller ? controller->LastLoadedAdInfo() : std::nullopt;
    ULog::LogEvent("ad_skipped", "ad_network_name", info ? info->networkName : QString());
    return OnAdWatchDismissed.Raise();
  }
  // With no report and no trip to the home screen the player gets the benefit of the doubt, and
  // the ad counts as watched.
  _adCycle->Next();
  ULog::LogEvent("check_ad_watch",
                 {{"watched_ad", 1}, {"ad_check_result", "No rewarded ad callback, but did not go home"}});
  OnAdWatchComplete.Raise();
}

void AdMediator::ShowBanner() {
  if (IsAbleToShowAd(AdType::Banner)) {
    const bool isShown = _banner->Show(_customData);
    _log.Log(isShown ? "ShowBanner() - banner ad shown" : "ShowBanner() - banner ad NOT shown");
    return;
  }
  _log.Log("ShowBanner() - banner ad not shown");
  if (IsAdNa(AdType::Banner)) ULog::LogEvent("ad_id_is_na", "ad_type", EnumName(AdType::Banner));
}

void AdMediator::DismissBanner() {
  // Before the mediator has started there may be no banner controller to call.
  if (IsReady()) _banner->Hide();
}

bool AdMediator::BannerAdActive() const {
  return _banner && _banner->AdVisible();
}

// Works without a mediator: the flag is static and is read at the next ShowBanner. Instance() is
// reached only if one exists and is not shutting down.
void AdMediator::EnableBanners(bool bannersAllowed) {
  _allowBanners = bannersAllowed;
  if (IsCreated() && !IsShuttingDown() && Instance()->BannerAdActive()) Instance()->DismissBanner();
}
