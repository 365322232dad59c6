// The app on an empty scene with the remote defaults in place and the two ad SDKs faked, for tests of the ads.
#pragma once

#include "ads/config/AdUnitConfig.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/remote_config/RemoteConfig.h"
#include "backend/startup/BackendManager.h"
#include "framework/FrameworkHooks.h"
#include "support/Driver.h"
#include "support/FakeAdMediation.h"
#include "support/FakeAdQuality.h"
#include "support/Matchers.h"

class AdBench : public testing::Test {
 protected:
  using Unit = FakeAdMediation::Unit;

  /// Frames of this length keep every wait a whole number of them.
  static constexpr double kFrameSeconds = 0.25;

  AdBench() {
    FrameworkHooks::Get().isAnalyticsEnabled = [] { return true; };
    app.Start(Driver::kEmptyScene);
    CrashReportKeys::Initialize();
    RemoteConfig::EnsureCreated();
    EXPECT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(true); }));
    EXPECT_TRUE(app.WaitUntil([] { return RemoteConfig::Instance()->IsDefaultRemoteConfigInitialized(); }));
    app.ClearConsole();
  }

  static AdUnitConfig Units() { return {"r-1", "i-1", "b-1"}; }

  void Pass(double seconds) {
    for (int frames = qRound(seconds / kFrameSeconds); frames > 0; --frames) app.StepBy(kFrameSeconds);
  }

  /// The parameters of each analytics event of that name, in order.
  std::vector<Json> Sent(const std::string& name) const {
    std::vector<Json> sent;
    for (const Json& event : app.Journal("analytics")) {
      if (event["name"] == name) sent.push_back(event["parameters"]);
    }
    return sent;
  }

  /// The values that reached the crash reporter under one key, in order.
  QStringList CrashKey(const std::string& key) const {
    QStringList values;
    for (const Json& entry : app.Journal("crash_key")) {
      if (entry["key"] == key) values << QString::fromStdString(entry["value"]);
    }
    return values;
  }

  QStringList Lines(const QString& part) const { return app.ConsoleLines().filter(part); }

  Driver app;
  FakeAdMediation mediation;
  FakeAdQuality adQuality;
};
