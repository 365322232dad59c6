// The one place through which features set the context keys of crash reports: fixed names, capped sizes, a stack per
// key, and a cache of what was set before the reporter may be used.
#pragma once

#include <QObject>

/// Static, main thread only: every operation throws elsewhere.
class CrashReportKeys {
  Q_GADGET

 public:
  /// Sent under the member's name.
  enum class Key {
    BackendState,
    AuthSubState,
    RemoteConfigState,
    LaunchedViaNotification,
    BuildType,
    EnvironmentType,
    Language,
    Culture,
    Region,
    Timezone,
    ScenarioNum,
    WebViewPackageName,
    WebViewVersionName,
    BackgroundState,
    InFlightFunctions,
    StreakWindow,
    AccountType,
    FirstRun,
    SharedSignInState,
    RewardedAdState,
    RewardedLastNetworkLoaded,
    RewardedLastCidLoaded,
    RewardedLastNetworkDisplayed,
    RewardedLastCidDisplayed,
    InterstitialAdState,
    InterstitialLastNetworkLoaded,
    InterstitialLastCidLoaded,
    InterstitialLastNetworkDisplayed,
    InterstitialLastCidDisplayed,
    BannerAdState,
    BannerLastNetworkLoaded,
    BannerLastCidLoaded,
    BannerVisible,
    AdMediatorInternalState,
    AdMediatorLastShownNetwork,
    AdMediatorLastShownAdType,
    AdMediatorLastShownCid,
    ActiveScene,
    LoadedScenes,
    DisplayedLevel,
    RealLevel,
    ZorvoWebViewState,
    PlatformGameState,
    ZorvoPrefState,
    CrashTestType,
    ShareServiceState,
  };
  Q_ENUM(Key)

  static void Set(Key key, const QString& value);
  static void Unset(Key key) { Set(key, {}); }
  static void Push(Key key, const QString& value);
  static void Pop(Key key);

  static void AddInFlightCloudFunction(const QString& functionName);
  static void RemoveInFlightCloudFunction(const QString& functionName);

  /// Sends what was cached, and from now on sends at once.
  static void Initialize();
  static QString TruncIfNeeded(const QString& keyName, QString value);

  static QString GetCurrentlySetKeys();
  static void ListCurrentlySetKeys();
};
