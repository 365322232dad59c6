// All the stand-ins for the world outside the app, installed for as long as this object lives.
#pragma once

#include "engine/time/Clock.h"
#include "local/Journal.h"
#include "local/backend/LocalBackendSdk.h"
#include "local/device/LocalAndroidEngineLog.h"
#include "local/device/LocalAndroidUtility.h"
#include "local/server/ServerThread.h"
#include "local/services/LocalAnalytics.h"
#include "local/services/LocalAssetCatalogue.h"
#include "local/services/LocalCrashReporter.h"
#include "local/services/LocalStoreReview.h"

class LocalPlatform {
 public:
  /// Without a server's address the local server runs on a thread of its own, on the profile's server/ folder and
  /// on the app's clock.
  LocalPlatform(const QString& profile, const QUrl& server, std::shared_ptr<const Clock> clock);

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
  Installed<LocalCrashReporter> _crashReporter{_journal};
  Installed<LocalStoreReview> _storeReview{_journal};
  Installed<LocalAndroidEngineLog> _androidLog;
  Installed<LocalAndroidUtility> _androidUtility{_journal};
  Installed<LocalAssetCatalogue> _assetCatalogue;
  std::unique_ptr<ServerThread> _server;
  QUrl _serverUrl;
  Installed<LocalAuth> _auth;
  Installed<LocalFunctions> _functions;
  Installed<LocalRemoteConfig> _remoteConfig;
  Installed<LocalBackendSdk> _backendSdk;
};
