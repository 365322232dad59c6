// The ad-quality SDK: it analyses the creatives that the mediation SDK loads and blocks bad ones. Its notices may come
// before, after or instead of the load's own notification.
#pragma once

#include <QList>
#include <QStringList>

#include "engine/core/Event.h"
#include "platform/Service.h"

class AdQuality : public Service<AdQuality> {
 public:
  enum class AdFormat { Banner, Interstitial, Rewarded, Native, RewardedInterstitial, SplashScreen };
  enum class AnalysisResult { Clean, Blocked, Reported, NotAnalyzedAdNetworkAdapterNotSupported };

  /// An ad unit that the SDK is to watch. Banners take any size.
  struct WatchedAd {
    AdFormat format = AdFormat::Banner;
    QString adUnitId;
  };
  struct Configuration {
    /// Never logged or shown.
    QString apiKey;
    QList<WatchedAd> watchedAds;
    bool isDebug = false;
    /// The mediation SDK whose loads are analysed.
    QString mediation;
  };
  /// One verdict on a creative.
  struct IncidentData {
    QString adUnitId;
    /// The SDK's name of the network.
    QString adNetwork;
    QString creativeId;
    AdFormat adFormat = AdFormat::Banner;
    bool shouldLoadNewAd = false;
    QStringList blockReasons;
    QStringList reportReasons;
    QString userDefinedApp;
    QString userDefinedDomain;
    AnalysisResult analyzeResult = AnalysisResult::Clean;
  };

  /// With the SDK's message, once the start has settled.
  Event<QString> InitializationComplete;
  Event<IncidentData> AdAnalyzed;
  Event<IncidentData> AdBlocked;
  Event<IncidentData> AdIncident;

  virtual void Initialize(const Configuration& configuration) = 0;
  /// The SDK's own screen of what it has seen, over the app.
  virtual void ShowIntegrationDashboard() = 0;

  /// The SDK's name of a verdict, as it sends it with its notices.
  static QString NameOf(AnalysisResult result) {
    switch (result) {
      case AnalysisResult::Clean: return "Clean";
      case AnalysisResult::Blocked: return "Blocked";
      case AnalysisResult::Reported: return "Reported";
      case AnalysisResult::NotAnalyzedAdNetworkAdapterNotSupported: return "NotAnalyzedAdNetworkAdapterNotSupported";
    }
    return {};
  }
  static QString NameOf(AdFormat format) {
    switch (format) {
      case AdFormat::Banner: return "Banner";
      case AdFormat::Interstitial: return "Interstitial";
      case AdFormat::Rewarded: return "Rewarded";
      case AdFormat::Native: return "Native";
      case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
      case AdFormat::SplashScreen: return "SplashScreen";
    }
    return {};
  }
};
