// All the stand-ins for the world outside the app, installed for as long as this object lives.
#pragma once

#include "engine/time/Clock.h"
#include "local/Journal.h"
#include "local/ads/LocalAdMediation.h"
#include "local/ads/LocalAdNetworkSettings.h"
#include "local/ads/LocalAdQuality.h"
#include "local/attribution/LocalAttribution.h"
#include "local/backend/LocalBackendSdk.h"
#include "local/device/LocalAndroidEngineLog.h"
#include "local/device/LocalAndroidSide.h"
#include "local/device/LocalAndroidUtility.h"
#include "local/device/LocalInAppBrowser.h"
#include "local/device/LocalMotionSensors.h"
#include "local/device/LocalNetwork.h"
#include "local/device/LocalPackageManager.h"
#include "local/device/LocalTestLab.h"
#include "local/device/LocalUrlOpener.h"
#include "local/device/SimulatedDevice.h"
#include "local/server/ServerThread.h"
#include "local/services/LocalAnalytics.h"
#include "local/services/LocalAppLinks.h"
#include "local/services/LocalAssetCatalogue.h"
#include "local/services/LocalClipboard.h"
#include "local/services/LocalCrashReporter.h"
#include "local/services/LocalFacebookSignIn.h"
#include "local/services/LocalGoogleSignIn.h"
#include "local/services/LocalNotificationService.h"
#include "local/services/LocalPushMessaging.h"
#include "local/services/LocalShareSheet.h"
#include "local/services/LocalStoreReview.h"

class LocalPlatform {
 public:
  struct Options {
    /// Empty to run the local server on a thread of its own, on the profile's server/ folder and the app's clock.
    QUrl server;
    std::shared_ptr<const Clock> clock;
    /// A scenario of 0 or more runs the app as the device lab's game loop, with its results in `resultsFile`.
    int scenario = TestLab::kNoScenario;
    QString resultsFile;
    /// The link that the program was started with; empty for none.
    QString launchLink;
  };

  LocalPlatform(const QString& profile, const Options& options);

  SimulatedDevice& Device() { return _device; }
  LocalAdMediation& AdMediationStandIn() { return _adMediation.service; }
  LocalAdQuality& AdQualityStandIn() { return _adQuality.service; }
  LocalAdNetworkSettings& AdNetworkSettingsStandIn() { return _adNetworkSettings.service; }
  Journal& GetJournal() { return _journal; }
  LocalPushMessaging& PushMessagingStandIn() { return _pushMessaging.service; }
  LocalAppLinks& AppLinksStandIn() { return _appLinks.service; }
  /// Where the stand-ins reach the server.
  const QUrl& ServerUrl() const { return _serverUrl; }

 private:
  template <class StandIn>
  struct Installed {
    explicit Installed(auto&&... arguments) : service(arguments...) { StandIn::Install(&service); }
    ~Installed() { StandIn::Install(nullptr); }
    Q_DISABLE_COPY_MOVE(Installed)

    StandIn service;
  };

  Journal _journal;
  Installed<LocalAnalytics> _analytics;
  Installed<LocalPushMessaging> _pushMessaging;
  Installed<LocalCrashReporter> _crashReporter{_journal};
  Installed<LocalAndroidEngineLog> _androidLog;
  Installed<LocalAndroidUtility> _androidUtility{_journal};
  Installed<LocalAssetCatalogue> _assetCatalogue;
  Installed<LocalTestLab> _testLab;
  Installed<LocalMotionSensors> _motionSensors;
  SimulatedDevice _device;
  Installed<LocalAndroidSide> _androidSide{_device};
  Installed<LocalNetwork> _network{_device};
  Installed<LocalUrlOpener> _urlOpener{_device};
  Installed<LocalInAppBrowser> _inAppBrowser{_device};
  Installed<LocalPackageManager> _packageManager{_device};
  Installed<LocalStoreReview> _storeReview{_device};
  Installed<LocalGoogleSignIn> _googleSignIn{_device};
  Installed<LocalFacebookSignIn> _facebookSignIn{_device};
  Installed<LocalClipboard> _clipboard{_device};
  Installed<LocalShareSheet> _shareSheet{_device};
  Installed<LocalNotificationService> _notifications{_device};
  Installed<LocalAppLinks> _appLinks;
  /// Only the simulated phone reads the server's mailbox, with this key; it is written nowhere.
  QString _mailboxKey;
  std::unique_ptr<ServerThread> _server;
  QUrl _serverUrl;
  Installed<LocalAuth> _auth;
  Installed<LocalFunctions> _functions;
  Installed<LocalRemoteConfig> _remoteConfig;
  Installed<LocalBackendSdk> _backendSdk;
  Installed<LocalAdNetworkSettings> _adNetworkSettings{_journal};
  Installed<LocalAdQuality> _adQuality{_journal};
  Installed<LocalAdMediation> _adMediation;
  Installed<LocalAttribution> _attribution;
};
