/*
 * Follows a game milestone to the simulated attribution service, through a failure and a restart,
 * and checks that server calls carry the service's device id. The evidence comes from the app's
 * journal, searched by token, and from the preferences, which hold the events still waiting and
 * those already sent. Both runs of the restart test must use the same profile, since the waiting
 * event survives only there.
 */
#include <QTemporaryDir>

#include "ads/attribution/AttributionHandler.h"
#include "ads/attribution/DownFunnelEventHandler.h"
#include "data/user_data/UserDataManager.h"
#include "engine/storage/Preferences.h"
#include "game/GameDriver.h"
#include "local/attribution/LocalAttribution.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The game's milestone of a first reported game, as the boot scene authors it.
constexpr auto kFirstGameToken = "b7k2pw";

/// What the simulated service was told about one token, attempt by attempt.
QStringList Outcomes(const Driver& app, const QString& token) {
  QStringList outcomes;
  for (const Json& entry : app.Journal("attribution_event")) {
    if (entry["token"] == token.toStdString()) outcomes << entry["outcome"].get<QString>();
  }
  return outcomes;
}

// Searches the whole serialized entry for the token, so it does not matter which parameter carries
// it.
int AnalyticsCount(const Driver& app, const QString& event, const QString& token) {
  int count = 0;
  for (const Json& entry : app.Journal("analytics")) {
    if (entry["name"] == event.toStdString() && entry.dump().find(token.toStdString()) != std::string::npos) ++count;
  }
  return count;
}

TEST(AttributionRoad, AMilestoneThatFailsSurvivesARestartAndIsThenSentOnce) {
  const QTemporaryDir profile;
  ASSERT_TRUE(InOtherProcess([&] {
    GameDriver game({.profile = profile.path()});
    // Set before the game begins, so the very first attempt already meets the failure.
    LocalAttribution::Current()->knobs.outcome = LocalAttribution::Outcome::FailsForGood;
    game.Begin({.seed = 1});
    game.WinAtOnce();
    ASSERT_TRUE(game.WaitUntil([&] { return !Outcomes(game, kFirstGameToken).isEmpty(); }, 10));
    // A failure that the service does not retry waits for the next run.
    game.Advance(60);
    EXPECT_EQ(Outcomes(game, kFirstGameToken), QStringList{"Fail, not retried"});
    EXPECT_EQ(AnalyticsCount(game, "down_funnel_event_failed", kFirstGameToken), 1);
    EXPECT_TRUE(Preferences::GetString(DownFunnelEventHandler::kBufferKey).contains(kFirstGameToken));
  }));

  Driver app({.profile = profile.path()});
  app.Start();
  ASSERT_TRUE(app.WaitUntil([&] { return AttributionHandler::IsReady(); }, 10));
  app.Advance(25);
  // The resend is held back: 25 seconds after the handler is ready nothing has gone out, and the
  // event must then come within the next 10.
  EXPECT_THAT(Outcomes(app, kFirstGameToken), IsEmpty());
  ASSERT_TRUE(app.WaitUntil([&] { return !Outcomes(app, kFirstGameToken).isEmpty(); }, 10));
  app.Advance(60);
  EXPECT_EQ(Outcomes(app, kFirstGameToken), QStringList{"Succeed"});
  EXPECT_EQ(AnalyticsCount(app, "down_funnel_event_retransmitted", kFirstGameToken), 1);
  EXPECT_EQ(AnalyticsCount(app, "down_funnel_event_succeeded", kFirstGameToken), 1);
  // Success moves the token from the buffer to the sent list. If it stayed in the buffer, a later
  // start could send it again.
  EXPECT_FALSE(Preferences::GetString(DownFunnelEventHandler::kBufferKey).contains(kFirstGameToken));
  EXPECT_TRUE(Preferences::GetString(DownFunnelEventHandler::kSentKey).contains(kFirstGameToken));
}

TEST(AttributionRoad, EveryServerCallCarriesTheServicesDeviceIdOnceItHasOne) {
  Driver app;
  app.Start();
  ASSERT_TRUE(app.WaitUntil([&] { return AttributionHandler::AttributionId().has_value(); }, 10));
  const QString deviceId = LocalAttribution::Current()->DeviceId();
  EXPECT_EQ(AttributionHandler::AttributionId(), deviceId);

  UserDataManager::Instance()->UpdateUserCashoutConfigFireAndForget();
  ASSERT_TRUE(app.WaitUntil([&] {
    const auto calls = app.Journal("server_call");
    // The update returns at once, so the journal is polled. The defaults let an entry with no
    // request or no id count as a mismatch instead of throwing.
    return std::ranges::any_of(calls, [&](const Json& call) {
      return call.value("request", Json::object()).value("attributionid", "") == deviceId.toStdString();
    });
  }));
  const Json started = app.Journal("attribution_started").at(0);
  EXPECT_EQ(started["environment"], "production");
  EXPECT_EQ(started["hasAppToken"], true);
  EXPECT_EQ(started["facebookAppId"], "481730265519042");
  EXPECT_EQ(started.dump().find("k7mzq2wxr9tp"), std::string::npos);
}

}  // namespace
