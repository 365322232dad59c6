// The remote settings: in-app defaults, the server's values for the signed-in user, typed readings, and the A/B keys
// that every request carries.
#pragma once

#include <QColor>
#include <QUrl>

#include "backend/auth/UserSnapshot.h"
#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "framework/lifetime/Singleton.h"
#include "framework/logging/ULogPrefixer.h"
#include "game/screen/SolitaireGameHandler.h"
#include "platform/RemoteConfigService.h"

/// Made by its first reader; waiting for it makes nothing. Every completed fetch counts, also a failed one: the app
/// then goes on with the defaults or the values fetched before.
class RemoteConfig : public Singleton<RemoteConfig>, public SolitaireGameHandler::ICheatSetting {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kLAST_APPLICATION_VERSION = "lastApplicationVersion";
  static constexpr auto kAB_TEST_PREFIX = "ab_";
  static constexpr int kFETCH_ATTEMPTS = 5;

  /// What the settings wait for and compare against: the backend's start-up and the signed-in user. These are the
  /// backend's own unless something stands in for them.
  struct BackendLinks {
    std::function<void()> ensureBackendManager;
    std::function<bool()> isBackendManagerCreated;
    /// The backend suite has its default app and has finished checking its dependencies.
    std::function<bool()> isBackendAppReady;
    std::function<QString()> backendStateName;
    std::function<Task<>()> waitForAuthReady;
    std::function<bool()> isAuthReady;
    std::function<Auth::UserSnapshot()> currentUser;
    std::function<bool(const Auth::UserSnapshot&)> isCurrentUser;
  };
  static BackendLinks& Backend();

  /// Ends once the instance exists and has completed a fetch; cancelled by the token or the app's exit.
  static Task<RemoteConfig*> WaitForReadyAsync(CancellationToken cancelToken = {});
  /// Raised after every completed fetch.
  static inline Event<RemoteConfig*> OnBecameReady;
  /// Copies each "ab_" key that the request does not hold yet.
  static void InsertAbTestKvps(Json& data);
  /// Only once the settings exist and have been fetched.
  static bool IsVerboseLoggingOn();

  bool IsReady() const { return IsServerRemoteConfigInitialized(); }
  bool IsDefaultRemoteConfigInitialized() const { return _isDefaultRemoteConfigInitialized; }
  /// At least one fetch has completed in this run, whether or not it succeeded.
  bool IsServerRemoteConfigInitialized() const override { return _isServerRemoteConfigInitialized; }
  bool IsUpdatedVersion() const { return _isUpdatedVersion; }

  /// Both do nothing before the defaults are installed, and skip a fetch for a user whose fetch is running.
  void UpdateConfigs();
  Task<> UpdateConfigsAsync();

  QString GetConfig(const QString& key) const;
  bool GetConfigBool(const QString& key) const;
  qint64 GetConfigLong(const QString& key) const;
  /// Rethrows the service's `FormatError` for a text that is no number.
  double GetConfigDouble(const QString& key) const;
  QString GetConfigString(const QString& key) const;
  QStringList GetAbTestKeys() const;
  Json GetAbTestKeyValuePairs() const;

  /// A percentage, held between 0 and 100.
  float InterstitialRate() const;
  QString GetLatestLiveBuild() const;
  int AdMetricReportIntervalHours() const;
  int ConsecutiveNotReadyThreshold() const;
  int ConsecutiveNotReadyThresholdRewarded() const;
  int ConsecutiveNotReadyThresholdInterstitial() const;
  int ConsecutiveLoadFailureThresholdRewarded() const;
  int ConsecutiveLoadFailureThresholdInterstitial() const;
  int ConsecutiveLoadFailureThreshold() const;
  float AdLoadTimeWarnThreshold() const;
  bool VerboseLoggingEnabled() const;
  bool GameCheatsEnabled() const override;
  bool ReferralsEnabled() const;
  QString TembrixAppleAuthUrl() const;
  /// Throws `FormatError` for a text that is no absolute address.
  QUrl NotificationCenterUri() const;
  /// Split at commas, without empty entries; not trimmed.
  QStringList WebViewBlacklistedDomains() const;
  /// Grey, or white, for a text that is no colour.
  QColor NotificationCenterBackgroundColor() const;
  QColor NotificationCenterWindowColorMultiplier() const;
  qint64 CacheSizeBytes() const;
  /// In seconds.
  double BannerShowTimeSpan() const;
  double AdQualityAnalysisTimeSpan() const;
  bool B3EventEnabled() const { return false; }
  bool B3WalletEnabled() const { return false; }

  /// The in-app default of every setting that the app knows, in a fixed order.
  static Json CreateDefaultValues();

 protected:
  void OnStart() override;

  bool _isDefaultRemoteConfigInitialized = false;
  bool _isServerRemoteConfigInitialized = false;
  bool _isUpdatedVersion = false;

 private:
  /// A running fetch, and which one it is, so that only that fetch clears it.
  struct Fetching {
    Auth::UserSnapshot user;
    int run = 0;
  };

  RemoteConfigService& Service() const;
  void SetState(const QString& state);
  QColor ColorOf(const QString& key, QColor fallback) const;

  Routine InitializeRemoteConfig();
  Task<> InitializeLocalDefaultsAsync();
  Task<> FetchDataAsync(std::function<void()> onFinished);
  void OnRetriesExhausted();
  Routine WaitForConnectionAndRetry();
  void FetchComplete(const Task<>& fetch);
  Task<> ActivateAndRecord();

  const ULogPrefixer _log = ULogPrefixer::Get<RemoteConfig>();
  RemoteConfigService* _remoteConfigService = nullptr;
  std::optional<Fetching> _fetchingForUser;
  int _fetchRuns = 0;
  QString _state;
  double _stateSince = 0;
};
