/*
 * Checks how remote settings move from defaults through a fetch to activation, and when a fetch is
 * served from the cache, refused or sent to the server. A fetch takes the greatest age that cached
 * values may have: zero passes the cache by, and no value leaves the choice to the service. What a
 * fetch really did is read from the outcomes in the journal, which FetchOutcomes gathers in order.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include "local/backend/BackendStandIns.h"
#include "support/Matchers.h"

using namespace testing;
using Status = RemoteConfigService::LastFetchStatus;
using Reason = RemoteConfigService::FetchFailureReason;

namespace {

constexpr double kThirteenHours = 13 * 60 * 60;

std::vector<std::string> FetchOutcomes(Driver& app) {
  std::vector<std::string> outcomes;
  for (const Json& entry : app.Journal("server_call")) {
    if (entry["service"] == "remote_config") outcomes.push_back(entry["outcome"]);
  }
  return outcomes;
}

TEST(LocalRemoteConfig, FetchedValuesTakeEffectAtOnceWhenActivated) {
  Driver app;
  BackendStandIns backend(app);
  LocalRemoteConfig& config = backend.RemoteConfig();
  app.Await(config.SetDefaultsAsync(
      {{"enable_game_cheats", false}, {"interstitial_rate", -1.0}, {"max_auth_attempts", 5}, {"nc_uri", "page"}}));
  EXPECT_FALSE(config.GetBoolean("enable_game_cheats"));
  EXPECT_EQ(config.GetDouble("interstitial_rate"), -1);
  EXPECT_EQ(config.GetLong("max_auth_attempts"), 5);
  EXPECT_EQ(config.GetString("nc_uri"), "page");
  // Text that is no number throws, whereas a key that is absent gives an empty string or 0.
  EXPECT_THROW(config.GetDouble("nc_uri"), FormatError);
  EXPECT_EQ(config.GetString("absent"), "");
  EXPECT_EQ(config.GetDouble("absent"), 0);

  app.Await(config.FetchAsync(0.0));
  EXPECT_EQ(config.Info().lastFetchStatus, Status::Success);
  EXPECT_FALSE(config.GetBoolean("enable_game_cheats")) << "fetched, not yet active";
  // Activation works inside the call, so the new values are read before the task is awaited. Its
  // result tells whether there was something to activate: true here, false the second time, as
  // nothing was fetched in between.
  const auto activation = config.ActivateAsync();
  EXPECT_TRUE(config.GetBoolean("enable_game_cheats"));
  EXPECT_TRUE(config.GetBoolean("opinion_survey_enabled"));
  EXPECT_TRUE(app.Await(activation));
  EXPECT_FALSE(app.Await(config.ActivateAsync()));
  EXPECT_THAT(config.GetKeysByPrefix("ab_"), ElementsAre("ab_first_session"));
}

TEST(LocalRemoteConfig, TheCacheServesUntilItExpiresOrTheUserChanges) {
  Driver app;
  BackendStandIns backend(app);
  LocalRemoteConfig& config = backend.RemoteConfig();
  app.Await(config.FetchAsync(std::nullopt));
  app.Await(config.FetchAsync(std::nullopt));
  app.StepBy(kThirteenHours);
  app.Await(config.FetchAsync(std::nullopt));
  backend.SignInAsGuest();
  app.Await(config.FetchAsync(std::nullopt));
  // In order: the first fetch, the repeat from the cache, the one after thirteen hours, and the
  // one after the sign-in, which asks the server although the cache is fresh.
  EXPECT_THAT(FetchOutcomes(app), ElementsAre("ok", "cached", "ok", "ok"));

  backend.network.isReachable = false;
  const auto offline = config.FetchAsync(0.0);
  EXPECT_TRUE(app.WaitUntil([&] { return offline.IsFinished(); }));
  EXPECT_TRUE(offline.Failure());
  EXPECT_EQ(config.Info().lastFetchStatus, Status::Failure);
  EXPECT_EQ(config.Info().lastFetchFailureReason, Reason::Error);
}

TEST(LocalRemoteConfig, AThrottledFetchWaitsWithoutAskingTheServer) {
  const QTemporaryDir profile;
  QDir().mkpath(profile.filePath("server"));
  QFile settings(profile.filePath("server/settings.json"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write(R"({"remoteConfigFetchesPerMinute": 1})") > 0);
  // Closed before the Driver starts, so that the limit of one fetch a minute is on disk when the
  // settings are read.
  settings.close();

  Driver app({.profile = profile.path()});
  BackendStandIns backend(app);
  LocalRemoteConfig& config = backend.RemoteConfig();
  app.Await(config.FetchAsync(0.0));
  for (int i = 0; i < 2; ++i) {
    const auto throttled = config.FetchAsync(0.0);
    EXPECT_TRUE(app.WaitUntil([&] { return throttled.IsFinished(); }));
    EXPECT_TRUE(throttled.Failure());
    EXPECT_EQ(config.Info().lastFetchFailureReason, Reason::Throttled);
  }
  EXPECT_GT(config.Info().throttledEndTime, Time::UtcNow());
  // One second past the minute in which a single fetch is allowed.
  app.StepBy(61);
  app.Await(config.FetchAsync(0.0));
  EXPECT_EQ(config.Info().lastFetchStatus, Status::Success);
  EXPECT_THAT(FetchOutcomes(app), ElementsAre("ok", "throttled", "throttled", "ok"));
}

}  // namespace
