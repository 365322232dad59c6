/*
 * Parses streak answers into StreakConfig objects and checks their levels, redeem time, defaults,
 * equality and the errors that malformed answers raise. Most cases take one sample streak, swap
 * top-level keys in it with Patched and send the result through Parse, which wraps it as part of a
 * larger answer. A patch replaces the whole value of a key, so a patched level list keeps none of
 * the sample's levels. Whether points can be redeemed depends on the test clock, so the sample's
 * redeem time is chosen to lie one hour before the clock's start.
 */
#include <gmock/gmock.h>

#include "data/models/Answers.h"
#include "data/models/StreakConfig.h"
#include "engine/time/Time.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using namespace Answers;

namespace {

// The test clock starts at 2026-03-02 12:00 UTC.
const Json kStreak = Json::parse(R"({
  "streakLevels": [
    {"level": 3, "requiredTokens": 12, "rewardPercentage": 0.25, "tokenConsumptionRate": 2},
    {"level": 1, "requiredTokens": 1, "rewardPercentage": 0.05, "tokenConsumptionRate": 0},
    {"level": 2, "requiredTokens": 5, "rewardPercentage": "0.10", "tokenConsumptionRate": 1}
  ],
  "streakPointsRedeemableAt": "2026-03-02T11:00:00Z",
  "streakPoints": 340,
  "streakTokens": 7
})");

// Puts the streak under the key that From reads. The value goes in unchecked, so a null or a plain
// text can stand where the object belongs.
std::shared_ptr<const StreakConfig> Parse(const Json& streak) {
  return StreakConfig::From(Json{{"streakConfig", streak}});
}

TEST(StreakConfig, LevelsAreSortedAndRewardsExact) {
  Driver app;
  const auto config = StreakConfig::From(FullRewardConfig());
  ASSERT_EQ(config->Levels().size(), 3U);
  EXPECT_THAT(config->Levels(), ElementsAre(Property(&StreakLevel::Level, 1), Property(&StreakLevel::Level, 2),
                                            Property(&StreakLevel::Level, 3)));
  EXPECT_EQ(config->Levels()[0].RewardPercentage(), Decimal(5, 2));
  EXPECT_EQ(config->Levels()[1].RewardPercentage().ToString(), "0.1");
  EXPECT_EQ(config->Levels()[2].TokenConsumptionRate(), 2);
  EXPECT_EQ(config->Points(), 340);
  EXPECT_EQ(config->Tokens(), 7);
  EXPECT_EQ(config->RedeemIntervalDays(), 15);
  // QDateTime equality compares instants whatever their time spec, so the UTC spec needs its own
  // check on the next line.
  EXPECT_EQ(config->NextRedeemableTimeUtc(), QDateTime({2026, 3, 9}, {0, 0}, Qt::UTC));
  EXPECT_EQ(config->NextRedeemableTimeUtc().timeSpec(), Qt::UTC);
  EXPECT_EQ(config->CurrentLevel().Level(), 2);
}

TEST(StreakConfig, TheCurrentLevelIsTheHighestThatTheTokensReach) {
  Driver app;
  // The sample's levels need 1, 5 and 12 tokens, and the pairs sit on both sides of each
  // threshold: 4 tokens stay at level 1 and 5 reach level 2, 11 stay at level 2 and 12 reach level
  // 3. With 0 tokens no threshold is met, and the lowest level is the answer rather than an error.
  const std::vector<std::pair<int, int>> cases{{0, 1}, {1, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 3}, {500, 3}};
  for (const auto& [tokens, level] : cases) {
    // Doubled braces come out of Format as single ones, so 7 would give {"streakTokens": 7}. The
    // temporary string behind c_str() lives until the end of the full expression, long enough for
    // Patched to read it.
    EXPECT_EQ(Parse(Patched(kStreak, Format("{{\"streakTokens\": {0}}}", tokens).toStdString().c_str()))
                  ->CurrentLevel()
                  .Level(),
              level)
        << tokens << " tokens";
  }
  // The empty streak has no levels to fall back on, so asking for the current one throws.
  EXPECT_THAT([] { StreakConfig::Empty()->CurrentLevel(); }, Fails<InvalidOperationError>());
  // Two entries share level 1. The sort goes by level alone and is stable: level 0 moves to the
  // front, while the entries needing 9 and 3 tokens keep the order in which they were sent.
  const auto tied = Parse(Patched(kStreak, R"({"streakLevels": [{"level": 1, "requiredTokens": 9},
                                                                 {"level": 0, "requiredTokens": 0},
                                                                 {"level": 1, "requiredTokens": 3}]})"));
  EXPECT_THAT(tied->Levels(),
              ElementsAre(Property(&StreakLevel::RequiredTokens, 0), Property(&StreakLevel::RequiredTokens, 9),
                          Property(&StreakLevel::RequiredTokens, 3)));
}

TEST(StreakConfig, PointsCanBeRedeemedOnceTheTimeHasCome) {
  Driver app;
  EXPECT_TRUE(Parse(kStreak)->CanRedeem());
  EXPECT_FALSE(Parse(Patched(kStreak, R"({"streakPoints": 0})"))->CanRedeem());
  // The boundary counts as reached: a redeem time equal to the clock's 12:00 is already
  // redeemable.
  EXPECT_TRUE(Parse(Patched(kStreak, R"({"streakPointsRedeemableAt": "2026-03-02T12:00:00Z"})"))->CanRedeem());
  // One config is asked twice. After 3600 seconds the clock stands at 13:00 and the answer
  // changes, so CanRedeem must read the clock when called and not keep a result from parsing.
  const auto later = Parse(Patched(kStreak, R"({"streakPointsRedeemableAt": "2026-03-02T13:00:00Z"})"));
  EXPECT_FALSE(later->CanRedeem());
  app.Advance(3600);
  EXPECT_TRUE(later->CanRedeem());
}

TEST(StreakConfig, TheRedeemableTimeIsAnInstant) {
  Driver app;
  // Offsets are taken off to reach UTC: 02:30 at +02:30 is midnight, and 19:00 at -05:00 is
  // midnight of the next day, with the 250 ms kept. A text without an offset is read as local
  // time, and a bare date as local midnight.
  const std::vector<std::pair<const char*, QDateTime>> cases{
      {R"("2026-03-09T00:00:00Z")", QDateTime({2026, 3, 9}, {0, 0}, Qt::UTC)},
      {R"("2026-03-09T02:30:00+02:30")", QDateTime({2026, 3, 9}, {0, 0}, Qt::UTC)},
      {R"("2026-03-08T19:00:00.250-05:00")", QDateTime({2026, 3, 9}, {0, 0, 0, 250}, Qt::UTC)},
      {R"("2026-03-09 00:00:00Z")", QDateTime({2026, 3, 9}, {0, 0}, Qt::UTC)},
      {R"("2026-03-09T00:00:00")", QDateTime({2026, 3, 9}, {0, 0}, Qt::LocalTime)},
      {R"("2026-03-09")", QDateTime({2026, 3, 9}, {0, 0}, Qt::LocalTime)},
  };
  for (const auto& [text, expected] : cases) {
    // The texts carry their own JSON quotes, so joining them between the key and the closing brace
    // gives a valid object.
    const auto time = Parse(Patched(kStreak, (std::string(R"({"streakPointsRedeemableAt": )") + text + "}").c_str()))
                          ->NextRedeemableTimeUtc();
    EXPECT_EQ(time, expected) << text;
    EXPECT_EQ(time.timeSpec(), Qt::UTC) << text;
  }
  for (const char* text : {R"("next Monday")", R"("09/03/2026")", R"("2026-13-01T00:00:00Z")", R"("")"}) {
    EXPECT_THAT(
        [&] { Parse(Patched(kStreak, (std::string(R"({"streakPointsRedeemableAt": )") + text + "}").c_str())); },
        Fails<FormatError>())
        << text;
  }
  // A number is refused as the wrong kind, not read as milliseconds since the epoch.
  EXPECT_THAT([] { Parse(Patched(kStreak, R"({"streakPointsRedeemableAt": 1772409600000})")); },
              Fails<InvalidCastError>("'streakPointsRedeemableAt'"));
  Json withoutTime = kStreak;
  withoutTime.erase("streakPointsRedeemableAt");
  EXPECT_THAT([&] { Parse(withoutTime); }, Fails<KeyNotFoundError>("'streakPointsRedeemableAt'"));
}

TEST(StreakConfig, MalformedStreaksFail) {
  Driver app;
  // The shared pointers themselves are compared, so an answer without a streak must return the one
  // shared empty instance. A streakConfig that is present but null is an error, as the first case
  // below shows.
  EXPECT_EQ(StreakConfig::From(Json::object()), StreakConfig::Empty());
  const std::vector<std::pair<Json, const char*>> cases{
      {nullptr, "InvalidCastError: 'streakConfig' holds null"},
      {"on", "InvalidCastError: 'streakConfig' holds a text"},
      {Patched(kStreak, R"({"streakLevels": {"1": {}}})"), "InvalidCastError: 'streakLevels'"},
      {Patched(kStreak, R"({"streakLevels": [1]})"), "InvalidCastError"},
      {Patched(kStreak, R"({"streakLevels": [{"rewardPercentage": []}]})"), "InvalidCastError: 'rewardPercentage'"},
      {Patched(kStreak, R"({"streakLevels": [{"rewardPercentage": 1e30}]})"), "OverflowError"},
      {Patched(kStreak, R"({"streakTokens": 1e10})"), "OverflowError: 'streakTokens'"},
  };
  // Outcome turns a thrown error into text that begins with its type, which lets one table hold
  // different error types. Points() serves just to give the lambda a text to return on success.
  for (const auto& [streak, expected] : cases) {
    EXPECT_THAT(Outcome([&] { return QString::number(Parse(streak)->Points()); }), StartsWith(expected))
        << streak.dump();
  }
  Json withoutLevels = kStreak;
  withoutLevels.erase("streakLevels");
  EXPECT_THAT([&] { Parse(withoutLevels); }, Fails<KeyNotFoundError>("'streakLevels'"));
}

TEST(StreakConfig, TheRedeemIntervalIsFifteenDaysUnlessSent) {
  Driver app;
  EXPECT_EQ(Parse(kStreak)->RedeemIntervalDays(), 15);
  // An explicit null differs from an absent key: null converts to 0, while absence leaves the
  // default of 15.
  EXPECT_EQ(Parse(Patched(kStreak, R"({"redeemIntervalDays": null})"))->RedeemIntervalDays(), 0);
  EXPECT_EQ(Parse(Patched(kStreak, R"({"redeemIntervalDays": "30"})"))->RedeemIntervalDays(), 30);
  // The reference is used after this statement, so it relies on the empty instance being kept
  // alive elsewhere.
  const auto& empty = *StreakConfig::Empty();
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.Points(), 0);
  EXPECT_EQ(empty.RedeemIntervalDays(), 15);
  EXPECT_EQ(empty.NextRedeemableTimeUtc(), Time::UtcNow().addDays(365));
  EXPECT_FALSE(empty.CanRedeem());
}

TEST(StreakConfig, EqualStreaksHaveEqualLevelsPointsTokensAndTime) {
  Driver app;
  const auto streak = Parse(kStreak);
  // 13:00 at +02:00 is 11:00 UTC, the same instant as in the sample. The interval is 30 instead of
  // 15 and the two are still equal, so the interval takes no part in equality, and the hashes must
  // agree as well.
  const auto same = Parse(Patched(kStreak, R"({"redeemIntervalDays": 30, "streakPointsRedeemableAt":
                                               "2026-03-02T13:00:00+02:00"})"));
  EXPECT_EQ(*streak, *same);
  EXPECT_EQ(qHash(*streak), qHash(*same));
  EXPECT_EQ(Parse(Patched(kStreak, R"({"streakLevels": [{"level": 1, "rewardPercentage": 1.5}]})"))->Levels(),
            Parse(Patched(kStreak, R"({"streakLevels": [{"level": 1, "rewardPercentage": "1.50"}]})"))->Levels());
  // Each patch changes one compared part: tokens from 7 to 8, points from 340 to 0, the time by a
  // single millisecond, or the level list.
  for (const char* patch : {R"({"streakTokens": 8})", R"({"streakPoints": 0})",
                            R"({"streakPointsRedeemableAt": "2026-03-02T11:00:00.001Z"})",
                            R"({"streakLevels": [{"level": 1, "requiredTokens": 1, "rewardPercentage": 0.05}]})"}) {
    EXPECT_NE(*streak, *Parse(Patched(kStreak, patch))) << patch;
  }
  EXPECT_TRUE(StreakConfig::Equals(nullptr, nullptr));
  EXPECT_FALSE(StreakConfig::Equals(streak.get(), nullptr));
  EXPECT_FALSE(StreakConfig::Equals(nullptr, streak.get()));
}

}  // namespace
