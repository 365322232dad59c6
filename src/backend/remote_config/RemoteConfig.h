// The remote settings: in-app defaults, the server's values for the signed-in user, typed readings, and the A/B keys
// that every request carries.
#pragma once

#include <QColor>
#include <QUrl>

#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "framework/lifetime/Singleton.h"

/// Made by its first reader; waiting for it makes nothing.
class RemoteConfig : public Singleton<RemoteConfig> {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Ends once the instance exists and has completed a fetch.
  static Task<RemoteConfig*> WaitForReadyAsync(CancellationToken cancelToken = {});
  /// Raised after every completed fetch.
  static inline Event<RemoteConfig*> OnBecameReady;
  /// Copies each "ab_" key that the request does not hold yet.
  static void InsertAbTestKvps(Json& data);

  bool IsReady() const { return IsServerRemoteConfigInitialized(); }
  bool IsDefaultRemoteConfigInitialized() const { return _isDefaultRemoteConfigInitialized; }
  /// At least one fetch has completed in this run, whether or not it succeeded.
  bool IsServerRemoteConfigInitialized() const { return _isServerRemoteConfigInitialized; }
  bool IsUpdatedVersion() const { return _isUpdatedVersion; }

  void UpdateConfigs();
  Task<> UpdateConfigsAsync();

  QString GetConfig(const QString& key) const;
  bool GetConfigBool(const QString& key) const;
  qint64 GetConfigLong(const QString& key) const;
  double GetConfigDouble(const QString& key) const;
  QString GetConfigString(const QString& key) const;
  QStringList GetAbTestKeys() const;
  Json GetAbTestKeyValuePairs() const;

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
  bool GameCheatsEnabled() const;
  bool ReferralsEnabled() const;
  QString TembrixAppleAuthUrl() const;
  QUrl NotificationCenterUri() const;
  QStringList WebViewBlacklistedDomains() const;
  QColor NotificationCenterBackgroundColor() const;
  QColor NotificationCenterWindowColorMultiplier() const;
  qint64 CacheSizeBytes() const;
  double BannerShowTimeSpan() const;
  double AdQualityAnalysisTimeSpan() const;
  bool B3EventEnabled() const { return false; }
  bool B3WalletEnabled() const { return false; }

 protected:
  bool _isDefaultRemoteConfigInitialized = false;
  bool _isServerRemoteConfigInitialized = false;
  bool _isUpdatedVersion = false;
};
