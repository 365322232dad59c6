/*
 * Ad startup runs as a chain of steps guarded by `_state`. Stored ad unit ids, or fetched ones
 * when none are usable, start the SDK; its report, followed by agreement to the terms, leads to
 * the controllers and metrics, and only then does the state become `Initialized`.
 * `_latestAdUnitIds` follows the server, while `_initializedAdUnitIds` holds what this session was
 * started with. New ids therefore wait for the next session, except that a format turned NA is
 * hidden at once. Failed starts return to `Uninitialized`, which lets a later fetch or sign-in try
 * again.
 */
#include "ads/mediator/AdMediator.h"

#include "ads/controllers/BannedAdController.h"
#include "ads/controllers/BannerAdController.h"
#include "ads/controllers/InterstitialAdController.h"
#include "ads/controllers/RewardedAdController.h"
#include "ads/mediator/AdMediatorConfiguration.h"
#include "ads/metrics/AdMetricMonitor.h"
#include "ads/quality/AdQualityMediator.h"
#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/remote_config/RemoteConfig.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/core/Text.h"
#include "framework/environment/AppUtil.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "platform/AdNetworkSettings.h"
#include "shell/alerts/Alert.h"
#include "shell/consent/PrivacyManager.h"
#include "shell/consent/TermsAgreement.h"
#include "shell/play/PlayHandler.h"
#include "ui/extensions/StringExtensions.h"

namespace {

constexpr int kFetchAttempts = 5;
constexpr double kFetchBackoffSeconds = 2.0;

// An absent id is neither usable nor NA: `IsNA` needs a value to look at. Callers that must treat
// absent ids as NA, such as `IsAdNa`, check for that themselves.
bool IsUsable(const AdUnitConfig::Id& id) {
  return id && !id->isEmpty() && !StringExtensions::IsNA(*id);
}

bool IsNA(const AdUnitConfig::Id& id) {
  return id && StringExtensions::IsNA(*id);
}

AdUnitConfig::Id IdOf(const AdUnitConfig& ids, AdType type) {
  switch (type) {
    case AdType::Rewarded: return ids.Rewarded();
    case AdType::Interstitial: return ids.Interstitial();
    case AdType::Banner: return ids.Banner();
    case AdType::Banned: break;
  }
  return std::nullopt;
}

}  // namespace

AdMediator::AdMediator() : _log(ULogPrefixer::Get("AdMediator")) {}

AdMediator::~AdMediator() = default;

bool AdMediator::IsReady() {
  // Asking for the instance throws once the app has begun to quit.
  return IsCreated() && !IsShuttingDown() && Instance()->State() == InitializationState::Initialized;
}

IAdController* AdMediator::RewardedAdController() const {
  return _rewarded.get();
}

IAdController* AdMediator::InterstitialAdController() const {
  return _interstitial.get();
}

IAdController* AdMediator::BannerAdController() const {
  return _banner.get();
}

ScopedToken AdMediator::DestroyedOrExitedToken() const {
  return ComponentExtensions::DestroyedOrExitedCancellationToken(this);
}

void AdMediator::SetInternalState(const QString& step) const {
  // Each startup step overwrites the last one, so a crash report shows how far the start had come.
  // Nothing here reads the value back; decisions rest on `_state`.
  CrashReportKeys::Set(CrashReportKeys::Key::AdMediatorInternalState, step);
}

void AdMediator::OnCreate() {
  Singleton::OnCreate();
  _adCycle = std::make_unique<AdCycle>();
}

void AdMediator::OnStart() {
  SetInternalState("load_ad_units");
  // Loaded before the subscriptions below, because the identity handler decides from
  // `_latestAdUnitIds` whether the SDK can be started.
  LoadExistingAdUnitsIfAny();
  _mediatorConfig = ResolveService<IAdMediatorConfiguration>();
  // The game's hook is linked to the mediator and made with it; the start cannot go on without it.
  if (!_mediatorConfig) throw InvalidOperationError("AdMediator: no game configuration is registered");
  _mediatorConfig->OnAdMediatorCreated(*this);
  Auth::IdentityChangedImmediate(this, [this](Auth::IProxyUser&) { OnUserIdentityChanged(); });
  UserDataManager::UserRewardConfigUpdated.Subscribe(this, [this](const std::shared_ptr<UserRewardConfig>& config) {
    if (config) OnAdUnitsReceived(config->AdUnits());
  });
  // The fetch runs even when stored ids are good enough to start with, as it is also how changed
  // ids get saved for the next session.
  TaskExtensions::FireAndForget(FetchAdUnitsFireAndForget());
  if (CanInitWithLatestAdUnits() && EnvironmentHelper::AdsEnabled()) {
    SetInternalState("init_with_existing");
    AttemptMediationSdkInitialization();
  } else {
    _log.Log("no existing ad units; will fetch from server");
    SetInternalState("fetch_ad_units");
  }
}

void AdMediator::LoadExistingAdUnitsIfAny() {
  _latestAdUnitIds = AdUnitConfig::Load();
  if (_latestAdUnitIds.IsEmpty()) return;
  _log.Log(_latestAdUnitIds.AreAllNA() ? "found previous ad unit ids, but they are all NA"
                                       : "found previous ad unit ids");
}

bool AdMediator::CanInitWithLatestAdUnits() const {
  return !_latestAdUnitIds.IsEmpty() && !_latestAdUnitIds.AreAllNA();
}

Task<> AdMediator::FetchAdUnitsFireAndForget() {
  // The guard has to live as long as the coroutine, since the token is tied to the mediator's
  // lifetime only while the guard exists.
  const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const CancellationToken token = lifetime.Token();
  _log.Log("fetching ad units from server");
  try {
    const CallableResult answer = co_await TaskUtil::CreateRetryableTask(
        [] {
          return CloudFunctions::CallHttpsFunctionAsync(
              kGET_AD_UNIT_ID_LIST_FUNCTION_NAME, {},
              {.WaitUntilBackendReady = false, .InsertTrackingData = false, .InsertUid = false});
        },
        "FetchAdUnits", kFetchAttempts, token, {.backoffBaseSeconds = kFetchBackoffSeconds});
    if (token.IsCancelled()) co_return;
    if (!answer.Data.is_object()) throw InvalidCastError("FetchAdUnits: the answer is not a map");
    const AdUnitConfig fetched = AdUnitConfig::From(answer.Data);
    // Stored first, because the attempt below starts from `_latestAdUnitIds` and not from the
    // fetched value. If stored ids have already started the SDK, the attempt returns without doing
    // anything.
    OnAdUnitsReceived(fetched);
    if (!fetched.AreAllNA()) {
      SetInternalState("init_with_fetched");
      AttemptMediationSdkInitialization();
    }
    LaunchZorvoTermsAgreementIfMediationSdkWontInit();
  } catch (const CancelledError&) {
    _log.LogWarning("FetchAdUnits: task was canceled");
  } catch (...) {
    // Only a player without any stored ids is stopped by the alert. With stored ids the failure is
    // just logged, and the session goes on with them.
    if (_latestAdUnitIds.IsEmpty()) {
      _log.LogError("FetchAdUnits: failed to fetch ad units ");
      ShowFetchFailure();
    }
    ULog::Log(std::current_exception(), "FetchAdUnitsFireAndForget");
  }
}

void AdMediator::ShowFetchFailure() {
  Alert("Error R11",
        "Could not communicate with server. Please make sure you are connected to the internet and try again.", true)
      .SetPositiveButton("Retry", this, [this] { TaskExtensions::FireAndForget(FetchAdUnitsFireAndForget()); })
      .SetNegativeButton("Exit", this, [] { AppUtil::ExitGame(); })
      .Show();
}

void AdMediator::AttemptMediationSdkInitialization() {
  // Every refusal below leaves the state `Uninitialized`, so this may be called again whenever ids
  // or identity change. Once a start is under way or done, further calls end here.
  if (_state != InitializationState::Uninitialized) return;
  if (TestLoops::IsTestScenario()) {
    _log.Log("will not start the ad mediation SDK in a test scenario");
    return SetInternalState("test_scenario");
  }
  if (!CanInitWithLatestAdUnits()) {
    _log.LogVerbose("will not start the ad mediation SDK without usable ad units");
    return SetInternalState("no_ad_units");
  }
  if (!EnvironmentHelper::AdsEnabled()) {
    _log.Log("ads are disabled in this build");
    return SetInternalState("ads_disabled");
  }
  _log.Log("starting the ad mediation SDK");
  TaskExtensions::FireAndForget(InitializeMediationSdk(), [this](const std::exception_ptr& error) {
    try {
      // The handler gets an `exception_ptr`, which has to be rethrown to tell a cancellation from
      // a real error. `InitializeMediationSdk` passes cancellations on from its main block but
      // deals with other errors there itself.
      std::rethrow_exception(error);
    } catch (const CancelledError&) {
      _log.LogWarning("the start of the ad mediation SDK was cancelled");
    } catch (...) {
      ULog::Log(std::current_exception(), "AdMediator:AttemptMediationSdkInitialization");
    }
  });
}

Task<> AdMediator::InitializeMediationSdk() {
  if (_state == InitializationState::Initializing) {
    _log.Log("the ad mediation SDK is already starting");
    co_return;
  }
  if (_state == InitializationState::Initialized) {
    _log.LogError("the ad mediation SDK has started already; ignoring");
    co_return;
  }
  if (_latestAdUnitIds.IsEmpty()) {
    _log.LogError("the ad unit ids are empty");
    co_return;
  }
  _state = InitializationState::Initializing;
  // The start report's one-shot handler; a start that fails ends it, so that a later attempt brings the only one.
  auto once = std::make_shared<CancellationSource>();
  try {
    AdMediation& sdk = AdMediation::Get();
    sdk.SetVerboseLogging(false);
    // Without permission nothing is set at this point;
    // `OnMediationSdkInitializedAndTermsAgreedAsync` later passes the advertiser id setting on in
    // either case.
    if (PrivacyManager::IsTrackingAllowed()) {
      sdk.SetHasUserConsent(true);
      AdNetworkSettings::Get().SetAdvertiserIdCollectionEnabled(true);
      AdNetworkSettings::Get().SetAutoLogAppEventsEnabled(true);
    }
    if (Application::Build().isDebug) AdNetworkSettings::Get().SetDataProcessingOptions({"LDU"});

    QStringList ids;
    for (const AdUnitConfig::Id& id : _latestAdUnitIds.Ids()) {
      // Only usable ids reach the SDK: with a real rewarded id, an NA interstitial and no banner,
      // the list holds one entry.
      if (IsUsable(id)) ids << *id;
    }
    if (ids.isEmpty()) {
      _log.LogError("all ad units are NA, will not initialize");
      SetInternalState("idle");
      // Set back because the state already says `Initializing`; otherwise ids that arrive later
      // could not start the SDK in this run.
      _state = InitializationState::Uninitialized;
      co_return;
    }

    // A copy, so that a fetch that finishes while the SDK is starting cannot change the ids that
    // the controllers are built from.
    const AdUnitConfig adUnits = _latestAdUnitIds;
    // Subscribed before `InitializeSdk` is called, so that the report finds its handler. The
    // subscription is bound both to the one-shot token and to the mediator.
    sdk.SdkInitialized.Subscribe(
        Owner(once->Token(), this), [this, once, adUnits](AdMediation::SdkConfiguration config) {
          once->Cancel();
          if (!TermsAgreement::AreTermsAgreed()) SetInternalState("wait_terms");
          // The controllers, and with them the first ad requests, wait until the terms are agreed.
          // The state stays `Initializing` meanwhile, which turns away further start attempts.
          TermsAgreement::AgreedImmediate(this, [this, config, adUnits] {
            TaskExtensions::FireAndForget(OnMediationSdkInitializedAndTermsAgreedAsync(config, adUnits));
          });
        });
    _log.Log("ad units: " + ids.join(","));
    TermsAgreement::EnsureCreated();

    SetInternalState("initializing_ad_quality");
    // Ad quality is optional: a failure is logged, and the SDK is started all the same.
    try {
      co_await AdQualityMediator::InitializeAsync(adUnits);
    } catch (...) {
      ULog::Log(std::current_exception(), "AdMediator:AdQualityMediator.InitializeAsync");
    }
    SetInternalState("initializing_max");
    sdk.InitializeSdk(ids);
  } catch (const CancelledError&) {
    once->Cancel();
    _state = InitializationState::Uninitialized;
    // Passed on to the error handler in `AttemptMediationSdkInitialization`, which logs it as a
    // warning. The failure event and the terms dialog below are for real errors only.
    throw;
  } catch (...) {
    once->Cancel();
    ULog::Log(std::current_exception(), "AdMediator:InitializeMediationSdk");
    _log.LogError("the ad mediation SDK failed to start");
    _state = InitializationState::Uninitialized;
    ULog::LogEvent("max_initialization_failed");
    // Without the SDK there is no consent flow of its own, and a first run would wait for the terms for ever.
    if (!TermsAgreement::AreTermsAgreed()) {
      SetInternalState("wait_zorvo_terms");
      TermsAgreement::Instance()->ShowStandardZorvoTermsDialog();
    }
  }
}

Task<> AdMediator::OnMediationSdkInitializedAndTermsAgreedAsync(AdMediation::SdkConfiguration sdkConfig,
                                                                AdUnitConfig adUnits) {
  if (!sdkConfig.isSuccessfullyInitialized) {
    _log.LogError("failed to initialize!");
    _state = InitializationState::Uninitialized;
    SetInternalState("init_failed");
    ULog::LogEvent("max_initialization_failed");
    co_return;
  }
  try {
    const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
    RemoteConfig::EnsureCreated();
    // The cycle was made in `OnCreate`, perhaps from the stored rate, so it is brought up to date
    // before the mediator reports itself ready.
    if (const RemoteConfig* remote = co_await RemoteConfig::WaitForReadyAsync(lifetime.Token());
        remote && remote->IsReady()) {
      _adCycle->RegenerateIfRateChanged();
    }
    try {
      // Set again because the permission may have changed while the terms were pending. Unlike the
      // first time, a refusal is passed on as false, and an error here does not stop the start.
      AdNetworkSettings::Get().SetAdvertiserIdCollectionEnabled(PrivacyManager::IsTrackingAllowed());
      AdNetworkSettings::Get().SetAutoLogAppEventsEnabled(true);
    } catch (...) {
      ULog::Log(std::current_exception(), "AdMediator:AdNetworkSettings");
    }
    SetInternalState("init_ad_controllers");
    _log.Log("init [" + adUnits.ToShortString() + "]");
    // Must come before `InitializeAdControllers`: `IsAdNa` reads this field, and with it still
    // empty every format would get a `BannedAdController`.
    _initializedAdUnitIds = adUnits;
    InitializeAdControllers(adUnits);
    SetInternalState("init_metrics");
    InitializeMetrics();
    // When the ad callbacks time out, the watch timers of all formats are stopped, whichever one
    // was showing.
    PlayHandler::OnAdCallbacksTimedOut.Subscribe(this, [this] {
      for (IAdController* controller : {RewardedAdController(), InterstitialAdController(), BannerAdController()}) {
        if (controller) controller->CancelWatchTimer();
      }
    });
    _log.Log("initialization complete");
    SetInternalState("ready");
    // Set only once the controllers and the monitor exist, since `IsReady` is what other code goes
    // by. `SetMediationUserId` has to follow it, because it returns at once while the mediator is
    // not ready.
    _state = InitializationState::Initialized;
    TaskExtensions::FireAndForget(SetMediationUserId());
  } catch (const CancelledError&) {
    _log.LogWarning("the start was cancelled: the mediator is gone");
  } catch (...) {
    ULog::Log(std::current_exception(), "AdMediator:OnMediationSdkInitializedAndTermsAgreedAsync");
    _state = InitializationState::Uninitialized;
  }
}

void AdMediator::InitializeAdControllers(AdUnitConfig adUnits) {
  const auto inProgress = [this](int active) { AdInProgress(active); };
  const auto watched = [this] { ReportAdCompletion(); };
  const auto dismissed = [this] { AdDismissed(); };
  if (IsAdNa(AdType::Rewarded)) {
    // An NA format still gets a controller, so none of the three pointers is null afterwards;
    // `InitializeMetrics` dereferences them all without a check.
    _rewarded = std::make_unique<BannedAdController>(adUnits, AdType::Rewarded);
  } else {
    // The leading `::` names the class. Inside the mediator the plain name finds the accessor
    // `RewardedAdController()` instead; the same goes for the other two formats.
    _rewarded = std::make_unique<::RewardedAdController>(adUnits, inProgress, watched, dismissed);
  }
  _log.LogVerbose("initialized rewarded ad controller (" + _rewarded->AdUnitId() + ")");
  if (IsAdNa(AdType::Interstitial)) {
    _interstitial = std::make_unique<BannedAdController>(adUnits, AdType::Interstitial);
  } else {
    _interstitial = std::make_unique<::InterstitialAdController>(adUnits, inProgress, watched, dismissed);
  }
  _log.LogVerbose("initialized interstitial ad controller (" + _interstitial->AdUnitId() + ")");
  if (IsAdNa(AdType::Banner)) {
    _banner = std::make_unique<BannedAdController>(adUnits, AdType::Banner);
  } else {
    // The banner takes no callbacks but the mediator itself, as the owner that supplies its
    // lifetime token and dismisses it.
    _banner = std::make_unique<::BannerAdController>(adUnits, RemoteConfig::Instance(), *this);
  }
  _log.LogVerbose("initialized banner ad controller (" + _banner->AdUnitId() + ")");
}

void AdMediator::InitializeMetrics() {
  _metricMonitor = std::make_unique<AdMetricMonitor>(_rewarded->MetricsHandle(), _interstitial->MetricsHandle(),
                                                     _banner->MetricsHandle(), *RemoteConfig::Instance());
  for (AdController* controller : {_rewarded.get(), _interstitial.get(), _banner.get()}) {
    // The handlers hold a plain pointer to the monitor, so `_metricMonitor` must not be replaced
    // or reset while these subscriptions last.
    controller->Metrics().OnMetricEvent().Subscribe(
        this, [monitor = _metricMonitor.get()](IAdController* source, AdType type, IAdMetrics::MetricEventType evt,
                                               const std::optional<AdMediation::AdInfo>& info,
                                               const std::optional<AdMediation::ErrorInfo>& error) {
          monitor->OnMetricEvent(source, type, evt, info, error);
        });
  }
}

bool AdMediator::IsAdNa(AdType type) const {
  if (type == AdType::Banned) return true;
  if (type != AdType::Rewarded && type != AdType::Interstitial && type != AdType::Banner) {
    throw ArgumentOutOfRangeError("adType");
  }
  const auto missing = [](const AdUnitConfig::Id& id) { return !id || id->isEmpty(); };
  const AdUnitConfig::Id initialized = IdOf(_initializedAdUnitIds, type);
  const AdUnitConfig::Id latest = IdOf(_latestAdUnitIds, type);
  // A format is served only if both the session's ids and the latest ones have a real id for it.
  // If the session began with a rewarded id and the server has since sent NA, the answer is true.
  return missing(initialized) || missing(latest) || IsNA(initialized) || IsNA(latest);
}

void AdMediator::OnUserIdentityChanged() {
  switch (_state) {
    case InitializationState::Uninitialized:
      if (CanInitWithLatestAdUnits()) {
        _log.Log("OnUserIdentityChanged: user signed in and the ad mediation SDK has not started");
        AttemptMediationSdkInitialization();
      } else {
        _log.Log("OnUserIdentityChanged: user is signed in, but can't init with latest ad units");
      }
      break;
    // Nothing is lost by ignoring the change here: a start that completes asks for the current
    // user itself.
    case InitializationState::Initializing: break;
    case InitializationState::Initialized: TaskExtensions::FireAndForget(SetMediationUserId()); break;
  }
}

Task<> AdMediator::SetMediationUserId() {
  if (!IsReady()) co_return;
  try {
    Auth::IProxyUser* user = co_await Auth::GetUser();
    // With nobody signed in, the SDK gets an empty id.
    const QString uid = user ? co_await user->GetUidAsync() : QString();
    _log.Log("setting user id to '" + uid + "'");
    AdMediation::Get().SetUserId(uid);
  } catch (const CancelledError&) {
    _log.LogWarning("setting the user id was cancelled");
  } catch (...) {
    ULog::Log(std::current_exception(), "AdMediator:SetMediationUserId");
  }
}

void AdMediator::OnAdUnitsReceived(const AdUnitConfig& updated) {
  if (updated.IsEmpty()) return _log.LogError("AdMediator:UpdateAdUnitIds: received empty ad units");
  // Copied before the update, because the analytics, the log lines and the comparison below all
  // need the previous ids.
  const AdUnitConfig old = _latestAdUnitIds;
  if (updated != old) {
    _latestAdUnitIds = updated;
    _latestAdUnitIds.Save();
  }
  ReportAdUnitChangesToAnalytics(old, _latestAdUnitIds);
  // Unchanged ids end here, so fetching the same list again neither logs a change nor hides
  // anything.
  if (old == _latestAdUnitIds) return;

  const ULogPrefixer log = ULogPrefixer::Get("AdMediator:OnAdUnitsUpdated");
  const auto shown = [](const AdUnitConfig::Id& id) { return id.value_or(QString()); };
  log.Log("old rewarded ad id: [" + shown(old.Rewarded()) + "] | new [" + shown(_latestAdUnitIds.Rewarded()) + "]");
  log.Log("old interstitial ad id: [" + shown(old.Interstitial()) + "] | new [" +
          shown(_latestAdUnitIds.Interstitial()) + "]");
  log.Log("old banner ad id: [" + shown(old.Banner()) + "] | new [" + shown(_latestAdUnitIds.Banner()) + "]");
  log.Log("ad units have changed");
  if (!_latestAdUnitIds.AreAllNA() && _latestAdUnitIds != _initializedAdUnitIds) {
    log.Log("changed ad units will apply next session since they are not NA");
  }
  // The one change that applies to the running session is a format turning NA. Before the mediator
  // is ready there is no need to hide anything, as `IsAdNa` checks the latest ids when the
  // controllers are made.
  if (IsReady()) HideAdsIfNa();
}

void AdMediator::ReportAdUnitChangesToAnalytics(const AdUnitConfig& old, const AdUnitConfig& latest) {
  // The first ids ever received are not a change. After that, `ad_units_changed` is joined by at
  // most one event that says how: going from all NA to real ids adds `ad_units_became_non_na`,
  // while two differing lists that are both all NA add nothing.
  if (old.IsEmpty() || old == latest) return;
  ULog::LogEvent("ad_units_changed");
  if (old.AreAllNA() && latest.AreAllNA()) return;
  if (old.AreAllNA()) {
    ULog::LogEvent("ad_units_became_non_na");
    ULog::LogWarning("ad units changed from NA to non-NA");
  } else if (latest.AreAllNA()) {
    ULog::LogEvent("ad_units_became_na");
  } else {
    ULog::LogEvent("ad_units_list_changed");
  }
}

void AdMediator::HideAdsIfNa() {
  const std::array<std::pair<AdType, const char*>, 3> formats{{{AdType::Rewarded, "rewarded ads NA"},
                                                               {AdType::Interstitial, "interstitial ads NA"},
                                                               {AdType::Banner, "banner ads NA"}}};
  for (const auto& [type, line] : formats) {
    // Only an id that is present and NA counts here; an absent one is skipped, although `IsAdNa`
    // would treat it as NA.
    if (!IsNA(IdOf(_latestAdUnitIds, type))) continue;
    _log.Log(line);
    if (IAdController* controller = ControllerOf(type)) controller->Hide();
  }
}

void AdMediator::LaunchZorvoTermsAgreementIfMediationSdkWontInit() {
  // Any other state means that a start is under way or done, and the terms are then handled along
  // that path: by the SDK report's handler, or by the dialog shown when the start fails.
  if (_state != InitializationState::Uninitialized) return;
  // An agreement on record needs no second one, with or without ads in the build.
  if (TermsAgreement::AreTermsAgreed()) return;
  _log.LogWarning("launching the app's terms dialog: the ad mediation SDK will not start in this run");
  _log.LogWarning(Format("can init with ad units: {0}\n", CanInitWithLatestAdUnits()) +
                  Format("Terms: {0}\n", TermsAgreement::AreTermsAgreed()) +
                  Format("ads enabled: {0}\n", EnvironmentHelper::AdsEnabled()) + Format("state: {0}\n", _state));
  SetInternalState("wait_zorvo_terms");
  TermsAgreement::Instance()->ShowStandardZorvoTermsDialog();
}

#include "moc_AdMediator.cpp"
