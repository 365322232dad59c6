/*
 * Parses the answer to a completed level, which is a reward configuration with award fields added
 * at the top level. The tests patch those fields into a full or minimal configuration, then check
 * the award, the configuration reachable through the result, and the errors for missing or unfit
 * input.
 */
#include <gmock/gmock.h>

#include "data/models/Answers.h"
#include "data/models/LevelCompletedResult.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using namespace Answers;

namespace {

std::shared_ptr<LevelCompletedResult> Parse(const Json& data) {
  return LevelCompletedResult::From(Auth::UserSnapshot::Guest(), Answer(data));
}

TEST(LevelCompletedResult, CarriesTheAwardAndTheConfigurationAfterIt) {
  Driver app;
  const auto result = Parse(Patched(FullRewardConfig(), R"({"pointsAwarded": 40, "hasEarnedPeriodMax": true,
      "celebrationLevel": 2, "streakPointsAwarded": 3, "b3Awarded": 0.25})"));
  EXPECT_EQ(result->PointsAwarded(), 40);
  EXPECT_TRUE(result->EarnedLoyaltyPoints());
  EXPECT_TRUE(result->HasEarnedPeriodMax());
  EXPECT_EQ(result->CelebrationLevel(), 2);
  EXPECT_EQ(result->StreakPointsAwarded(), 3);
  EXPECT_EQ(result->B3Awarded(), 0.25);
  EXPECT_EQ(result->B3Balance(), 12.75);
  EXPECT_EQ(result->RewardConfig()->B3Balance(), 12.75);
  EXPECT_EQ(result->RewardConfig()->ZorvoPoints(), 48250);
  // The text begins with that of the configuration and ends with the award's own fields, so a
  // change to either print can break this check.
  EXPECT_THAT(result->ToString().toStdString(),
              AllOf(StartsWith("RewardConfig: PartyPower: 62, "),
                    EndsWith("Banner 'NA, Limited: True, EarnedLoyaltyPoints: True, HasEarnedPeriodMax: True, "
                             "CelebrationLevel: 2, PointsAwarded: 40, StreakPointsAwarded: 3")));
}

TEST(LevelCompletedResult, PointsAwardedDecideWhetherPointsWereEarned) {
  Driver app;
  // An empty adUnitIdList is enough for the configuration to parse; without that key each case
  // would fail before its points were read.
  const Json base = Json::parse(R"({"adUnitIdList": {}})");
  // The points are converted first and then compared with zero: 12.5 rounds to the even 12, 13.5
  // to 14, the text "25" counts as 25, and -3 is kept but earns nothing.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"{}", "0 False"},
      {R"({"pointsAwarded": 0})", "0 False"},
      {R"({"pointsAwarded": 1})", "1 True"},
      {R"({"pointsAwarded": -3})", "-3 False"},
      {R"({"pointsAwarded": 12.5})", "12 True"},
      {R"({"pointsAwarded": 13.5})", "14 True"},
      {R"({"pointsAwarded": "25"})", "25 True"},
  };
  for (const auto& [patch, expected] : cases) {
    const auto result = Parse(Patched(base, patch));
    EXPECT_EQ(Format("{0} {1}", result->PointsAwarded(), result->EarnedLoyaltyPoints()).toStdString(), expected)
        << patch;
  }
}

TEST(LevelCompletedResult, FailsWithItsConfiguration) {
  Driver app;
  Json withoutAdUnits = Patched(FullRewardConfig(), R"({"pointsAwarded": 40})");
  // A patch can't remove a key, as a null in it is stored as null, so the key is erased
  // afterwards.
  withoutAdUnits.erase("adUnitIdList");
  EXPECT_THAT([&] { Parse(withoutAdUnits); }, Fails<ArgumentError>("result is missing ad unit ids"));
  // Here there is no answer at all, which is an ArgumentNullError. The null data further down is
  // an answer without content and gives an ArgumentError.
  EXPECT_THAT([] { LevelCompletedResult::From(Auth::UserSnapshot::Guest(), {}); }, Fails<ArgumentNullError>("result"));
  EXPECT_THAT([] { LevelCompletedResult::From({}, Answer(Json::parse(R"({"adUnitIdList": {}})"))); },
              Fails<ArgumentNullError>("requestingUser"));
  EXPECT_THAT([] { Parse(nullptr); }, Fails<ArgumentError>("no data"));
  EXPECT_THAT([] { Parse(Json::parse(R"({"adUnitIdList": {}, "pointsAwarded": []})")); },
              Fails<InvalidCastError>("'pointsAwarded'"));
  // 3e9 lies above the largest int, 2147483647, and the message names the key that overflowed.
  EXPECT_THAT([] { Parse(Json::parse(R"({"adUnitIdList": {}, "celebrationLevel": 3e9})")); },
              Fails<OverflowError>("'celebrationLevel'"));
}

}  // namespace
