// Stands in for the backend suite: its dependencies are always there, and its one app is made of the local
// authentication, functions and remote-settings stand-ins.
#pragma once

#include "local/backend/LocalAuth.h"
#include "local/backend/LocalFunctions.h"
#include "local/backend/LocalRemoteConfig.h"
#include "platform/BackendSdk.h"

class LocalBackendSdk final : public BackendSdk, private BackendApp {
 public:
  LocalBackendSdk(LocalAuth& auth, LocalFunctions& functions, LocalRemoteConfig& remoteConfig)
      : _auth(auth), _functions(functions), _remoteConfig(remoteConfig) {}

  Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  BackendApp* DefaultApp() override { return this; }

 private:
  /// Taking the service starts it.
  AuthService& Auth() override {
    _auth.Start();
    return _auth;
  }
  FunctionsService& Functions() override { return _functions; }
  RemoteConfigService& RemoteConfig() override { return _remoteConfig; }

  LocalAuth& _auth;
  LocalFunctions& _functions;
  LocalRemoteConfig& _remoteConfig;
};
