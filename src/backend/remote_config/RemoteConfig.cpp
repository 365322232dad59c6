/*
 * Fetches the app's remote settings and offers them as typed readings, with built-in defaults
 * underneath. `OnStart` starts a routine that waits for the backend, installs the defaults and
 * calls `UpdateConfigs`, which leads to `FetchDataAsync` and `FetchComplete`; later identity
 * changes enter at `UpdateConfigs` again. When the attempts are used up,
 * `WaitForConnectionAndRetry` begins a new fetch. `_isDefaultRemoteConfigInitialized` holds back
 * fetches until the defaults are in, `_fetchingForUser` keeps a second fetch for the same user
 * from starting, and `_isServerRemoteConfigInitialized` is what `WaitForReadyAsync` waits for.
 */
#include "backend/remote_config/RemoteConfig.h"

#include "backend/auth/IProxyUser.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/startup/BackendManager.h"
#include "data/config/AppSettings.h"
#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/AppUtil.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "framework/waits/WaitUntilWithTimeout.h"
#include "platform/BackendSdk.h"
#include "shell/alerts/Alert.h"
#include "shell/network/CheckNetworkHandler.h"
#include "ui/cache/ZorvoCache.h"

namespace {

constexpr double kBackendWaitSliceSeconds = 30;
constexpr double kFirstBackoffSeconds = 1;
constexpr float kMaxInterstitialRate = 100;
const QColor kGrey = QColor::fromRgbF(0.5F, 0.5F, 0.5F, 1);
const QColor kWhite = QColor::fromRgbF(1, 1, 1, 1);

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", with the alpha last, or a colour's name.
std::optional<QColor> ParseHtmlColor(const QString& text) {
  // Text without the leading '#' is only tried as a colour name, so bare hex digits such as
  // "8B929F" give nothing.
  if (!text.startsWith('#')) {
    return QColor::isValidColorName(text) ? std::optional(QColor::fromString(text)) : std::nullopt;
  }
  const QString digits = text.mid(1);
  bool isHex = false;
  const uint value = digits.toUInt(&isHex, 16);
  if (!isHex) return std::nullopt;
  // Cuts one channel out of the number, counted from the left, `width` hex digits wide. For
  // "#8B929F", `channel(1, 2)` shifts by (6 / 2 - 1 - 1) * 4 * 2 = 8 bits and masks with 255,
  // giving 0x92. A single digit is doubled by the factor 17: in "#F80" the 8 becomes 0x88, or 136.
  const auto channel = [&](int index, int width) {
    const int part = (value >> ((digits.size() / width - 1 - index) * 4 * width)) & ((1 << (4 * width)) - 1);
    return width == 1 ? part * 17 : part;
  };
  switch (digits.size()) {
    case 3: return QColor(channel(0, 1), channel(1, 1), channel(2, 1));
    case 4: return QColor(channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1));
    case 6: return QColor(channel(0, 2), channel(1, 2), channel(2, 2));
    case 8: return QColor(channel(0, 2), channel(1, 2), channel(2, 2), channel(3, 2));
    default: return std::nullopt;
  }
}

bool IsConnected() {
  return CheckNetworkHandler::IsConnectedOnDemand();
}

/// Where the hosted Apple web sign-in page of this build's backend lives, if it has one.
std::optional<QString> AppleAuthUrlDefault() {
  using enum EnvironmentHelper::EnvironmentType;
  // Production and staging have an address of their own. Elsewhere only one publisher gets a
  // marker text, and for the others the empty result makes `CreateDefaultValues` leave the key
  // out.
  const auto environment = EnvironmentHelper::Environment();
  if (environment == PROD || environment == STAGE) {
    return AppSettings::AppleWebSignInUrl(environment == PROD).toString();
  }
  if (GameConfig::Publisher() != "Tembrix") return std::nullopt;
  if (!TestLoops::IsTestScenario()) {
    Console::Error(Format("There is no Tembrix apple auth site for {0}, so siwa will not work", environment));
  }
  return "NOT-SET";
}

}  // namespace

// Gathers questions to the backend in one table, reached through a non-const reference so that its
// entries can be replaced. `isBackendAppReady` needs both halves: an app that exists while
// dependencies are still being checked is not ready.
RemoteConfig::BackendLinks& RemoteConfig::Backend() {
  static BackendLinks links{
      .ensureBackendManager = [] { BackendManager::EnsureCreated(); },
      .isBackendManagerCreated = [] { return BackendManager::IsCreated(); },
      .isBackendAppReady = [] { return BackendManager::IsAppCreated() && !BackendManager::IsCheckingDependencies(); },
      .backendStateName = [] { return EnumName(BackendManager::CurrentState()); },
      .waitForAuthReady = [] { return Auth::WaitForReadyAsync(); },
      .isAuthReady = [] { return Auth::IsReady(); },
      .currentUser = [] { return Auth::User().Snapshot(); },
      .isCurrentUser = [](const Auth::UserSnapshot& user) { return Auth::User().IsSame(&user); },
  };
  return links;
}

// The start-up: wait for the backend, install the defaults, fetch, and then follow identity changes.

void RemoteConfig::OnStart() {
  if (WasInitialized()) StartRoutine(InitializeRemoteConfig());
}

// The order matters: the service pointer comes from the app, installing the defaults needs that
// pointer, and fetching is held back until the defaults are in.
Routine RemoteConfig::InitializeRemoteConfig() {
  _log.Log("InitializeRemoteConfig: starting");
  SetState("waiting_for_backend");
  const ScopedToken token = ComponentExtensions::DestroyedOrExitedCancellationToken(this);

  const double waitBegan = Time::Now(TimeBase::Real);
  // Cancellation counts as ready here, so that the wait ends when the component or the app goes;
  // the check after the loop tells the two cases apart.
  const auto isBackendReady = [&] { return token.Token().IsCancelled() || Backend().isBackendAppReady(); };
  WaitUntilWithTimeout slice(isBackendReady, {}, kBackendWaitSliceSeconds, WaitUntilWithTimeout::TimeScale::Realtime);
  // Waits in slices of 30 seconds with no limit on their number: each slice that times out reports
  // the backend's state and is cleared to be awaited again.
  for (co_await slice; slice.TimedOut(); co_await slice) {
    SetState("waiting_for_backend_long");
    _log.LogError(Format("still waiting for the backend after {0:.2f} s; its state is {1}",
                         Time::Now(TimeBase::Real) - waitBegan, Backend().backendStateName()));
    slice.ClearForReuse();
  }
  if (token.Token().IsCancelled()) co_return;

  BackendApp* app = BackendSdk::Get().DefaultApp();
  if (!app) throw InvalidOperationError("the backend has no default app");
  _remoteConfigService = &app->RemoteConfig();
  _log.Log("waiting for the local defaults");
  // Not awaited, because its outcome is read from the flag. If the installation fails, the flag
  // stays clear and the routine goes no further, while the alert of `InitializeLocalDefaultsAsync`
  // leads out of the game.
  TaskExtensions::FireAndForget(InitializeLocalDefaultsAsync());
  co_await Wait::Until([this] { return _isDefaultRemoteConfigInitialized; });

  UpdateConfigs();
  // `FetchDataAsync` waits for authentication by itself, so the first fetch need not stand behind
  // this line. Identity changes are followed only from here on, once authentication is ready.
  co_await Wait::Until([] { return Backend().isAuthReady(); });
  Auth::IdentityChanged().Subscribe(this, [this] { UpdateConfigs(); });
}

Task<> RemoteConfig::InitializeLocalDefaultsAsync() {
  _log.Log("installing the local defaults");
  SetState("init_local_defaults");
  const Json defaults = CreateDefaultValues();
  const auto install = [this, defaults] { return _remoteConfigService->SetDefaultsAsync(defaults); };
  const auto onAttemptFailed = [this](int attempt, const std::exception_ptr& error) {
    _log.LogError(Format("InitializeLocalDefaultsAsync: attempt {0} failed: {1}", attempt, MessageOf(error)));
  };
  const Task<> installed =
      TaskUtil::CreateRetryableTask(install, "InitializeLocalDefaultsAsync", kFETCH_ATTEMPTS, DestroyToken(),
                                    {.backoffBaseSeconds = kFirstBackoffSeconds, .onAttemptFailed = onAttemptFailed});
  // Waits for the end without judging it; the three outcomes are told apart below, and only a real
  // failure shows the alert.
  co_await installed.Settled();
  if (installed.Succeeded()) {
    // Releases the start-up routine and opens `UpdateConfigs` and `UpdateConfigsAsync`, which
    // start no fetch before.
    _isDefaultRemoteConfigInitialized = true;
    _log.Log("the local defaults are set");
  } else if (installed.IsCancelled()) {
    Console::Warning("RemoteConfig: installing the local defaults was canceled");
  } else {
    _log.LogError("installing the local defaults failed");
    Alert::SomethingWentWrong({this, AppUtil::ExitGameDueToError}).Show();
  }
}

// Fetching.

void RemoteConfig::UpdateConfigs() {
  _log.Log("UpdateConfigs");
  if (_isDefaultRemoteConfigInitialized) TaskExtensions::FireAndForget(FetchDataAsync({}));
}

// Ends when its run of `FetchDataAsync` ends, whether that succeeded or not. If a fetch for the
// same user is already under way, the run stops early, so the return does not mean that the other
// fetch is done. Before the defaults are in it returns at once.
Task<> RemoteConfig::UpdateConfigsAsync() {
  _log.Log("UpdateConfigsAsync");
  if (!_isDefaultRemoteConfigInitialized) co_return;
  const TaskSource<> finished;
  TaskExtensions::FireAndForget(FetchDataAsync([finished] { finished.SetResult(); }));
  co_await finished.GetTask();
}

Task<> RemoteConfig::FetchDataAsync(std::function<void()> onFinished) {
  const int run = ++_fetchRuns;
  try {
    Backend().ensureBackendManager();
    co_await Backend().waitForAuthReady();
    // Checked after the wait for authentication, so that the current user can be compared. A fetch
    // for a different user may overlap this one.
    if (_fetchingForUser && Backend().isCurrentUser(_fetchingForUser->user)) {
      Console::Log("RemoteConfig: a fetch for this user is already running");
    } else {
      // This fetch keeps its own snapshot: a fetch for another user that starts meanwhile replaces the shared one.
      const Auth::UserSnapshot user = Backend().currentUser();
      _fetchingForUser = Fetching{user, run};
      _log.Log("fetching data for " + user.ToString());

      // The stored version is compared before it is overwritten. The flag is not cleared here, so
      // later fetches of this object stay forced as well.
      if (Preferences::GetString(kLAST_APPLICATION_VERSION) != Application::Version()) _isUpdatedVersion = true;
      Preferences::SetString(kLAST_APPLICATION_VERSION, Application::Version());
      SetState("fetching_data");
      // Made as the first fetch begins, so that by the time the retries are exhausted the check can tell a lost
      // connection from a failing server.
      CheckNetworkHandler::EnsureWatching();

      // Debug builds and a changed app version pass zero to `FetchAsync`; otherwise no value is
      // passed and the choice is left to the service.
      const bool fromServer = Application::Build().isDebug || _isUpdatedVersion;
      const auto attempt = [this, fromServer] {
        return TaskExtensions::MeasureTime(
            _remoteConfigService->FetchAsync(fromServer ? std::optional(0.0) : std::nullopt), "fetch remote config");
      };
      const auto onAttemptFailed = [this](int attemptIndex, const std::exception_ptr& error) {
        _log.LogError(Format("FetchDataAsync: attempt {0} failed: {1}", attemptIndex, MessageOf(error)));
      };
      const Task<> fetch = TaskUtil::CreateRetryableTask(
          attempt, "FetchDataAsync", kFETCH_ATTEMPTS, DestroyToken(),
          {.backoffBaseSeconds = kFirstBackoffSeconds,
           .onAttemptFailed = onAttemptFailed,
           .onRetriesExhausted = [this](const AggregateError&) { OnRetriesExhausted(); }});
      co_await fetch.Settled();

      // What was fetched belongs to the earlier user, so it is not announced as ready; the general
      // handler below logs the error.
      if (!Backend().isCurrentUser(user)) throw InvalidOperationError("user changed while fetching data");
      // Reached after a failed or cancelled fetch too, since awaiting `Settled()` leaves the
      // outcome to be examined.
      FetchComplete(fetch);
    }
  } catch (const CancelledError&) {
    // The app is quitting or this component is going: no fault of the fetch.
    Console::Warning("RemoteConfig::FetchDataAsync: cancelled");
  } catch (...) {
    _log.Log(std::current_exception(), "RemoteConfig::FetchDataAsync", false, true);
  }
  // If run 1 fetches for A and run 2 for B starts meanwhile, the entry holds run 2, and the end of
  // run 1 leaves it in place. Clearing it regardless would let a second fetch for B start.
  if (_fetchingForUser && _fetchingForUser->run == run) _fetchingForUser.reset();
  // Outside the try block, so a waiting `UpdateConfigsAsync` is released after errors and
  // cancellation too.
  if (onFinished) onFinished();
}

// Without a connection the retry waits quietly; with one, waiting for it would not help, so the
// player is told and the retry starts from the alert's button.
void RemoteConfig::OnRetriesExhausted() {
  ULog::LogErrorThreadSafeQueued("RemoteConfig: all fetch attempts have failed");
  SetState("fetch_failed_waiting");
  if (!IsConnected()) {
    ULog::LogWarningThreadSafeQueued("RemoteConfig: no connection, so fetch failed");
    StartRoutine(WaitForConnectionAndRetry());
    return;
  }
  ULog::LogErrorThreadSafeQueued("RemoteConfig: appear to have a connection, but fetch failed");
  Alert::CouldNotCommunicateWithServer("Error R10", {this, [this] { StartRoutine(WaitForConnectionAndRetry()); }})
      .Show();
}

Routine RemoteConfig::WaitForConnectionAndRetry() {
  // The connection may have come back by the time the alert's button is pressed, so no wait is
  // needed.
  if (IsConnected()) {
    ULog::LogThreadSafeQueued("RemoteConfig: already connected; retrying");
    TaskExtensions::FireAndForget(FetchDataAsync({}));
    co_return;
  }
  ULog::LogThreadSafeQueued("RemoteConfig: waiting for a connection");
  SetState("waiting_for_connection");
  co_await Wait::Until([] { return IsConnected() || !Application::IsPlaying(); });

  if (IsConnected()) {
    ULog::LogThreadSafeQueued("RemoteConfig: connection established; retrying");
  } else {
    ULog::LogWarningThreadSafeQueued("RemoteConfig: no connection was detected");
  }
  SetState("idle_after_waiting");
  TaskExtensions::FireAndForget(FetchDataAsync({}));
}

// Sets the state from the task's outcome, then reads the service's own record to decide about the
// activation. Readiness follows whatever the outcome: after a failure the readings still have the
// defaults or earlier values, and those who wait for readiness are not held up by a lost
// connection.
void RemoteConfig::FetchComplete(const Task<>& fetch) {
  if (fetch.IsCancelled()) {
    _log.Log("fetch canceled");
    SetState("fetch_canceled");
  } else if (fetch.Failed()) {
    _log.Log("fetch faulted");
    SetState("fetch_faulted");
  } else {
    _log.Log("fetch complete");
    SetState("fetch_complete");
  }

  using Status = RemoteConfigService::LastFetchStatus;
  const RemoteConfigService::FetchInfo info = _remoteConfigService->Info();
  if (info.lastFetchStatus == Status::Success) {
    // The handler must not touch this object, which may be gone by the time the activation ends.
    TaskExtensions::FireAndForget(ActivateAndRecord(), [log = _log](const std::exception_ptr& error) {
      if (!ErrorAs<CancelledError>(error)) log.Log(error, "RemoteConfig::ActivateAndRecord", false, true);
    });
  } else if (info.lastFetchStatus == Status::Failure &&
             info.lastFetchFailureReason == RemoteConfigService::FetchFailureReason::Throttled) {
    _log.LogLong("fetches are throttled until " + info.throttledEndTime.toString(Qt::ISODate));
  } else if (info.lastFetchStatus == Status::Failure &&
             info.lastFetchFailureReason == RemoteConfigService::FetchFailureReason::Error) {
    _log.Log("the latest fetch failed with an error");
  } else if (info.lastFetchStatus == Status::Pending) {
    _log.Log("the latest fetch is still pending");
  } else {
    _log.Log(Format("the latest fetch ended with status {0}, reason {1}", static_cast<int>(info.lastFetchStatus),
                    static_cast<int>(info.lastFetchFailureReason)));
  }

  _log.Log("remote config is ready");
  // Set before the event, so that a handler that asks finds the config ready. The activation
  // started above is not awaited, so a handler may still read the values from before it.
  _isServerRemoteConfigInitialized = true;
  SetState("ready");
  if (!Application::IsPlaying()) return;
  OnBecameReady.Raise(this);
  FrameworkHooks::Get().remoteConfigBecameReady.Raise();
}

Task<> RemoteConfig::ActivateAndRecord() {
  const bool wasActivated = co_await _remoteConfigService->ActivateAsync();
  _isServerRemoteConfigInitialized = true;
  _log.Log(wasActivated ? "fetched values were activated" : "fetched values had been activated already");
  _log.LogLong(QString("RemoteConfig:FetchComplete: Remote data loaded and ready (last fetch %1).")
                   .arg(_remoteConfigService->Info().fetchTime.toString(Qt::ISODate)));
  // Only once activated does the reading give the limit that was just fetched, not the one before it.
  ZorvoCache::SetMaximumSizeBytes(CacheSizeBytes());
}

// Logs how long the previous state lasted before replacing it, for example "fetching_data after
// 0.50 s of init_local_defaults"; the first state has none before it. The crash key then holds the
// new state.
void RemoteConfig::SetState(const QString& state) {
  const double now = Time::Now(TimeBase::Real);
  if (!_state.isEmpty()) _log.LogVerbose(Format("{0} after {1:.2f} s of {2}", state, now - _stateSince, _state));
  _state = state;
  _stateSince = now;
  CrashReportKeys::Set(CrashReportKeys::Key::RemoteConfigState, state);
}

// Waiting from outside, and the A/B keys of requests.

Task<RemoteConfig*> RemoteConfig::WaitForReadyAsync(CancellationToken cancelToken) {
  // Either the caller's token or the app's exit ends the waits. The predicates treat it as done,
  // and the exception is thrown only after them.
  const CancellationSource linked = CancellationSource::Linked({cancelToken, Application::ExitToken()});
  co_await Wait::Until([&] { return linked.IsCancelled() || Backend().isBackendManagerCreated(); });
  co_await Wait::Until([&] { return linked.IsCancelled() || IsCreated(); });
  // `IsCreated()` is asked again because the component may go between two polls, and `Instance()`
  // is to be reached only while it exists.
  co_await Wait::Until(
      [&] { return linked.IsCancelled() || (IsCreated() && Instance()->IsServerRemoteConfigInitialized()); });
  linked.Token().ThrowIfCancelled();
  co_return Instance();
}

void RemoteConfig::InsertAbTestKvps(Json& data) {
  if (!IsCreated() || !Instance()->IsServerRemoteConfigInitialized()) return;
  const RemoteConfig& config = *Instance();
  for (const QString& key : config.GetAbTestKeys()) {
    // A field already in the request wins; the clash is reported in staging only.
    if (!data.contains(key.toStdString())) {
      data[key.toStdString()] = config.GetConfig(key);
    } else if (EnvironmentHelper::IsStaging()) {
      Console::Error("RemoteConfig: InsertAbTestKeysInto: key '" + key + "' already exists in data, skipping");
    }
  }
}

bool RemoteConfig::IsVerboseLoggingOn() {
  // From the quit on, the settings refuse to be reached, and a log line must not fail its caller for that.
  if (!IsCreated() || IsShuttingDown() || !Application::IsPlaying()) return false;
  return Instance()->IsReady() && Instance()->VerboseLoggingEnabled();
}

// Readings.

RemoteConfigService& RemoteConfig::Service() const {
  // Before the start-up has stored the pointer, readings go to the default app's service directly,
  // the same source from which the start-up takes it.
  if (_remoteConfigService) return *_remoteConfigService;
  BackendApp* app = BackendSdk::Get().DefaultApp();
  if (!app) throw InvalidOperationError("the backend has no default app");
  return app->RemoteConfig();
}

QString RemoteConfig::GetConfig(const QString& key) const {
  return Service().GetString(key);
}

bool RemoteConfig::GetConfigBool(const QString& key) const {
  return Service().GetBoolean(key);
}

qint64 RemoteConfig::GetConfigLong(const QString& key) const {
  return Service().GetLong(key);
}

double RemoteConfig::GetConfigDouble(const QString& key) const {
  try {
    return Service().GetDouble(key);
  } catch (const FormatError&) {
    Console::Error("could not get double from '" + GetConfig(key) + "' - do you have a default set for " + key + "?");
    throw;
  }
}

QString RemoteConfig::GetConfigString(const QString& key) const {
  return Service().GetString(key);
}

QStringList RemoteConfig::GetAbTestKeys() const {
  return Service().GetKeysByPrefix(kAB_TEST_PREFIX);
}

Json RemoteConfig::GetAbTestKeyValuePairs() const {
  Json pairs = Json::object();
  for (const QString& key : GetAbTestKeys()) pairs[key.toStdString()] = GetConfig(key);
  return pairs;
}

// A percentage from 0 to 100. Text that is no number gives 0, "-5" gives 0 and "250" gives 100.
// The built-in default is -1, so until another value arrives the rate is 0 and the warning is
// logged at each reading.
float RemoteConfig::InterstitialRate() const {
  const QString text = GetConfig(Constants::Configs::INTERSTITIAL_RATE);
  bool isNumber = false;
  const float rate = text.toFloat(&isNumber);
  if (!isNumber) {
    _log.LogError("failed to parse interstitial rate from '" + text + "'");
    return 0;
  }
  if (rate < 0) {
    _log.LogWarning("interstitial rate is under bounds, setting interstitial rate to 0%");
    return 0;
  }
  if (rate > kMaxInterstitialRate) {
    _log.LogWarning("interstitial rate is over bounds, setting interstitial rate to 100%");
    return kMaxInterstitialRate;
  }
  return rate;
}

QString RemoteConfig::GetLatestLiveBuild() const {
  return GetConfig(Constants::Configs::LATEST_LIVE_BUILD);
}

int RemoteConfig::AdMetricReportIntervalHours() const {
  return static_cast<int>(GetConfigLong("ad_metric_report_interval"));
}

// The thresholds for rewarded and interstitial ads have keys of their own, with a default of 10
// each against 20 here.
int RemoteConfig::ConsecutiveNotReadyThreshold() const {
  return static_cast<int>(GetConfigLong("threshold_consecutive_ad_not_ready"));
}

int RemoteConfig::ConsecutiveNotReadyThresholdRewarded() const {
  return static_cast<int>(GetConfigLong("threshold_consecutive_not_ready_rewarded"));
}

int RemoteConfig::ConsecutiveNotReadyThresholdInterstitial() const {
  return static_cast<int>(GetConfigLong("threshold_consecutive_not_ready_interstitial"));
}

int RemoteConfig::ConsecutiveLoadFailureThresholdRewarded() const {
  return static_cast<int>(GetConfigLong("threshold_consecutive_load_failures_rewarded"));
}

int RemoteConfig::ConsecutiveLoadFailureThresholdInterstitial() const {
  return static_cast<int>(GetConfigLong("threshold_consecutive_load_failures_interstitial"));
}

int RemoteConfig::ConsecutiveLoadFailureThreshold() const {
  return static_cast<int>(GetConfigLong("threshold_consecutive_load_failures"));
}

float RemoteConfig::AdLoadTimeWarnThreshold() const {
  return static_cast<float>(GetConfigDouble("ad_metric_load_warn_threshold"));
}

bool RemoteConfig::VerboseLoggingEnabled() const {
  return GetConfigBool("enable_verbose_logging");
}

bool RemoteConfig::GameCheatsEnabled() const {
  return GetConfigBool("enable_game_cheats");
}

bool RemoteConfig::ReferralsEnabled() const {
  return GetConfigBool("enable_referrals");
}

QString RemoteConfig::TembrixAppleAuthUrl() const {
  return GetConfigString("tembrix_apple_auth_url");
}

QUrl RemoteConfig::NotificationCenterUri() const {
  const QString text = GetConfigString("nc_uri");
  const QUrl uri(text, QUrl::StrictMode);
  // A relative address can pass Qt's validity check, so it is refused separately. Unlike
  // `ColorOf`, this has no fallback: the caller gets the error.
  if (!uri.isValid() || uri.isRelative()) throw FormatError("Invalid URI: '" + text + "'");
  return uri;
}

QStringList RemoteConfig::WebViewBlacklistedDomains() const {
  // Empty parts are dropped but spaces are kept: "a,, b" gives "a" and " b".
  return GetConfigString("web_view_domain_blacklist").split(',', Qt::SkipEmptyParts);
}

QColor RemoteConfig::ColorOf(const QString& key, QColor fallback) const {
  const QString text = GetConfigString(key);
  if (const auto color = ParseHtmlColor(text)) return *color;
  Console::Error("failed to parse color from '" + text + "'");
  return fallback;
}

QColor RemoteConfig::NotificationCenterBackgroundColor() const {
  return ColorOf("nc_background_color", kGrey);
}

QColor RemoteConfig::NotificationCenterWindowColorMultiplier() const {
  return ColorOf("nc_window_color_multiplier", kWhite);
}

qint64 RemoteConfig::CacheSizeBytes() const {
  return GetConfigLong("cache_size_bytes");
}

double RemoteConfig::BannerShowTimeSpan() const {
  return GetConfigDouble("banner_show_duration_seconds");
}

double RemoteConfig::AdQualityAnalysisTimeSpan() const {
  return GetConfigDouble("ah_analysis_timeout_seconds");
}

// What the readings give until fetched values are active. A new reading needs its key here, with a
// value of the type it asks for, as the error line of `GetConfigDouble` hints.
Json RemoteConfig::CreateDefaultValues() {
  using namespace Constants::Configs;
  // 25 MiB, which is 26214400 bytes; `qint64` makes the product 64 bits wide.
  constexpr qint64 kCacheSizeBytes = qint64{25} * 1024 * 1024;
  Json defaults = {
      {LATEST_LIVE_BUILD, Application::Version()},
      {INTERSTITIAL_RATE, -1.0},
      {MAX_AUTH_ATTEMPTS, 5},
      {AUTH_WAIT_TIME_MINUTES, 2},
      {"enable_verbose_logging", false},
      {"enable_game_cheats", false},
      {"fresh_install_free_plays", 3},
      {"enable_referrals", false},
      {"enable_b3_event", false},
      {"enable_b3_wallet", false},
      {"ad_metric_report_interval", 168},
      {"ad_metric_load_warn_threshold", 360},
      {"threshold_consecutive_not_ready_rewarded", 10},
      {"threshold_consecutive_not_ready_interstitial", 10},
      {"threshold_consecutive_ad_not_ready", 20},
      {"threshold_consecutive_load_failures_rewarded", 10},
      {"threshold_consecutive_load_failures_interstitial", 10},
      {"threshold_consecutive_load_failures", 20},
      {"nc_update_interval", 300},
      {"nc_uri", AppSettings::NotificationCenterUrl().toString()},
      {"web_view_domain_blacklist", ""},
      {"nc_background_color", "#8B929F"},
      {"nc_window_color_multiplier", "#FFFFFF"},
      {"cache_size_bytes", kCacheSizeBytes},
      {"cache_clear_version_change", false},
      {"banner_show_duration_seconds", 10.0},
      {"ah_analysis_timeout_seconds", 10.0},
  };
  if (const auto appleAuthUrl = AppleAuthUrlDefault()) defaults["tembrix_apple_auth_url"] = *appleAuthUrl;
  return defaults;
}

#include "moc_RemoteConfig.cpp"
