// The app's backend stand-ins as the Driver's app installed them, on a device network that the test switches.
#pragma once

#include "local/backend/LocalAuth.h"
#include "local/backend/LocalFunctions.h"
#include "local/backend/LocalRemoteConfig.h"
#include "local/server/ServerHarness.h"
#include "platform/BackendSdk.h"
#include "support/Driver.h"
#include "support/FakeNetwork.h"

class BackendStandIns {
 public:
  explicit BackendStandIns(Driver& app) : _app(app) {}

  LocalAuth& Auth() { return dynamic_cast<LocalAuth&>(AuthService::Get()); }
  LocalFunctions& Functions() { return dynamic_cast<LocalFunctions&>(FunctionsService::Get()); }
  LocalRemoteConfig& RemoteConfig() { return dynamic_cast<LocalRemoteConfig&>(RemoteConfigService::Get()); }
  QUrl Server() { return Functions().Link().Server(); }

  /// The uid of the signed-in user; empty for nobody.
  QString Uid() {
    const auto user = Auth().CurrentUser();
    return user ? user->UserId() : QString();
  }

  /// Calls the function signed for the signed-in user, and waits for the answer.
  Json Call(const QString& function, const Json& data = Json::object()) {
    return _app.Await(Functions().CallAsync(function, ServerHarness::Signed(data, Uid())));
  }

  /// Signs in the device's guest, as the app does on a new profile.
  QString SignInAsGuest(const QString& device = "device-1") {
    const Json answer = Call("zorvosdk-signInToLimitedAccount", {{"zorvodeviceguid", device}});
    _app.Await(Auth().SignInWithCustomTokenAsync(answer.value("token", QString())));
    return Uid();
  }

  qint64 Points() { return Call("zorvosdk-userRewardConfig").value("zorvoPoints", qint64(-1)); }

  FakeNetwork network;

 private:
  Driver& _app;
};
