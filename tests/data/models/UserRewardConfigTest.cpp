/*
 * Parses the full reward answer, which carries the points, multiplier and ad units as well as the
 * nested profile, quest and streak models. Parse supplies a guest as the requesting user, and
 * Outcome turns errors into text for the tables. An answer needs little more than its ad unit
 * list, but a bad value in a field or nested model fails the whole parse. Popup messages are the
 * exception, being read when asked for. The tests also cover number conversion, multiplier
 * formatting and the link between a config and its user.
 */
#include <gmock/gmock.h>

#include "data/models/Answers.h"
#include "data/models/UserRewardConfig.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using namespace Answers;

namespace {

// The smallest answer that parses; a patch on top of it tests one field without help from the
// others.
const Json kOnlyAdUnits = Json::parse(R"({"adUnitIdList": {}})");

// The pointer is to a non-const config because the points can be changed after parsing.
std::shared_ptr<UserRewardConfig> Parse(const Json& data) {
  return UserRewardConfig::From(Auth::UserSnapshot::Guest(), Answer(data));
}

TEST(UserRewardConfig, AFullAnswerFillsEveryField) {
  Driver app;
  const auto config = Parse(FullRewardConfig());
  EXPECT_EQ(config->PartyPower(), 62);
  EXPECT_EQ(config->NextReward(), 35);
  EXPECT_EQ(config->MaxPartyPower(), 100);
  EXPECT_FALSE(config->HasEarnedMaxLoyaltyPoints());
  EXPECT_EQ(config->LastRewardPeriodResetAt(), 1772409600000);
  EXPECT_EQ(config->NextRewardPeriodResetAt(), 1772496000000);
  EXPECT_TRUE(config->SurveysEnabled());
  EXPECT_EQ(config->Multiplier(), 1.5F);
  EXPECT_EQ(config->MultiplierExpiresAt(), 1772456400000);
  EXPECT_EQ(config->ZorvoPoints(), 48250);
  EXPECT_EQ(config->ZorvoPointsQRVValue(), "0.0004825");
  EXPECT_EQ(config->ZorvoPointsUSDValue(), "$0.48");
  EXPECT_EQ(config->TermsAgreedAt(), 1769904000000.0);
  EXPECT_EQ(config->TermsVersion(), "1.0.3");
  EXPECT_TRUE(config->IsRatingAvailable());
  EXPECT_EQ(config->FollowNetwork(), "tiktok");
  EXPECT_EQ(config->FollowZorvoReward(), 500);
  EXPECT_EQ(config->NotifyRewardFollowNetwork(), "instagram");
  EXPECT_EQ(config->NotifyRewardFollowZorvoReward(), 250);
  EXPECT_EQ(config->TimeUntilNextAdSeconds(), 45);
  EXPECT_EQ(config->AdUnits().Rewarded(), "ks-rewarded-android-01");
  EXPECT_EQ(config->AdUnits().Banner(), "NA");
  EXPECT_EQ(config->NotificationCenterData()["newMessages"], 2);
  EXPECT_TRUE(config->HasNewMessages());
  EXPECT_EQ(config->Profile()->UserName(), "cardshark_77");
  EXPECT_EQ(config->QuestConfig()->Quests().size(), 3U);
  EXPECT_EQ(config->StreakConfig()->Levels().size(), 3U);
  EXPECT_EQ(config->B3Balance(), 12.75);
  EXPECT_TRUE(config->HasPopupMessages());
  EXPECT_EQ(config->PopupMessages().size(), 2U);
  EXPECT_EQ(config->FormattedMultiplier(), "1.5");
  // The text covers the plain fields and the ad units but leaves out the nested models, popup
  // messages and B3 balance. The large terms time is written in full digits without an exponent.
  EXPECT_EQ(config->ToString(),
            "PartyPower: 62, NextReward: 35, MaxPartyPower: 100, HasEarnedMaxLoyaltyPoints: False, "
            "LastRewardPeriodResetAt: 1772409600000, NextRewardPeriodResetAt: 1772496000000, SurveysEnabled: True, "
            "Multiplier: 1.5, MultiplierExpiresAt: 1772456400000, ZorvoPoints: 48250, ZorvoPointsQRVValue: 0.0004825, "
            "ZorvoPointsUSDValue: $0.48, TermsAgreedAt: 1769904000000, TermsVersion: 1.0.3, IsRatingAvailable: True, "
            "FollowNetwork: tiktok, FollowZorvoReward: 500, NotifyRewardFollowNetwork: instagram, "
            "NotifyRewardFollowZorvoReward: 250, AdUnits: AdUnitIds: Rewarded 'ks-rewarded-android-01', "
            "Interstitial 'ks-interstitial-android-01', Banner 'NA, Limited: True");
}

TEST(UserRewardConfig, AnAnswerWithOnlyAdUnitIdsIsZerosAbsentTextsAndEmptyModels) {
  Driver app;
  const auto config = Parse(kOnlyAdUnits);
  EXPECT_EQ(config->PartyPower(), 0);
  EXPECT_EQ(config->Multiplier(), 0);
  EXPECT_EQ(config->TermsAgreedAt(), 0);
  EXPECT_FALSE(config->IsRatingAvailable());
  EXPECT_EQ(config->ZorvoPointsQRVValue(), std::nullopt);
  EXPECT_EQ(config->TermsVersion(), std::nullopt);
  EXPECT_EQ(config->AdUnits(), AdUnitConfig());
  // Absent models differ: the profile becomes a null pointer, so callers must check it, while
  // quests and streak fall back to their shared empty instances and can be used directly.
  EXPECT_EQ(config->Profile(), nullptr);
  EXPECT_TRUE(config->NotificationCenterData().is_null());
  EXPECT_FALSE(config->HasPopupMessages());
  EXPECT_EQ(config->QuestConfig(), QuestConfig::Empty());
  EXPECT_EQ(config->StreakConfig(), StreakConfig::Empty());
  EXPECT_THAT(config->ToString(), HasText("ZorvoPointsQRVValue: , ZorvoPointsUSDValue: , "));
}

TEST(UserRewardConfig, MalformedAnswersFailAsAWhole) {
  Driver app;
  EXPECT_THAT([] { UserRewardConfig::From({}, Answer(kOnlyAdUnits)); }, Fails<ArgumentNullError>("requestingUser"));
  EXPECT_THAT([] { UserRewardConfig::From(Auth::UserSnapshot::Guest(), {}); }, Fails<ArgumentNullError>("result"));
  // A null ad unit list counts as missing, but a text there is a wrong kind. 2147483648 is one
  // more than a 32-bit int can hold. An empty profile object fails although an absent profile is
  // accepted, and errors from the nested streak and quest parsers come through with their own
  // field names.
  const std::vector<std::pair<Json, const char*>> cases{
      {nullptr, "ArgumentError: UserRewardConfig::From: result has no data, or it was not the expected type"},
      {Json::array(), "InvalidCastError"},
      {Patched(FullRewardConfig(), R"({"adUnitIdList": null})"),
       "ArgumentError: UserRewardConfig::From: result is missing ad unit ids"},
      {Json::parse(R"({"zorvoPoints": 5})"), "ArgumentError: UserRewardConfig::From: result is missing ad unit ids"},
      {Json::parse(R"({"adUnitIdList": "ks-1"})"), "InvalidCastError: 'adUnitIdList'"},
      {Json::parse(R"({"adUnitIdList": {"banner": 7}})"), "InvalidCastError: 'banner'"},
      {Json::parse(R"({"adUnitIdList": {}, "zorvoPointsQRVValue": 0.5})"), "InvalidCastError: 'zorvoPointsQRVValue'"},
      {Json::parse(R"({"adUnitIdList": {}, "zorvoPoints": 2147483648})"), "OverflowError: 'zorvoPoints'"},
      {Json::parse(R"({"adUnitIdList": {}, "partyPower": "lots"})"), "FormatError: 'partyPower'"},
      {Json::parse(R"({"adUnitIdList": {}, "notificationCenter": []})"), "InvalidCastError: 'notificationCenter'"},
      {Json::parse(R"({"adUnitIdList": {}, "profile": {}})"), "ArgumentError: could not parse user profile"},
      {Json::parse(R"({"adUnitIdList": {}, "streakConfig": {"streakLevels": null}})"),
       "InvalidCastError: 'streakLevels'"},
      {Json::parse(R"({"adUnitIdList": {}, "questConfig": {"quests": [{"rewardType": "X", "progress": 1.5}]}})"),
       "InvalidCastError: 'progress'"},
  };
  for (const auto& [data, expected] : cases) {
    EXPECT_THAT(Outcome([&] { return Parse(data)->ToString(); }), StartsWith(expected)) << data.dump();
  }
}

TEST(UserRewardConfig, LenientValuesConvertFromOtherKinds) {
  Driver app;
  // Numeric texts become numbers, "TRUE" is read without regard to case, and integers widen to
  // floating point. The terms time is rounded to a whole number, so 1000.6 gives 1001.
  const auto config = Parse(Patched(kOnlyAdUnits, R"({"zorvoPoints": "120", "multiplier": 2, "termsAgreedAt": 1000.6,
                                                      "hasEarnedMaxLoyaltyPoints": "TRUE", "b3Balance": 3})"));
  EXPECT_EQ(config->ZorvoPoints(), 120);
  EXPECT_EQ(config->Multiplier(), 2.0F);
  EXPECT_EQ(config->FormattedMultiplier(), "2");
  EXPECT_EQ(config->TermsAgreedAt(), 1001);
  EXPECT_TRUE(config->HasEarnedMaxLoyaltyPoints());
  EXPECT_EQ(config->B3Balance(), 3.0);
  // Halves go to the even neighbour: 1000.5 becomes 1000, while 1001.5 becomes 1002. Rounding
  // halves up would fail the first line, and cutting off the fraction would fail the second.
  EXPECT_EQ(Parse(Patched(kOnlyAdUnits, R"({"termsAgreedAt": 1000.5})"))->TermsAgreedAt(), 1000);
  EXPECT_EQ(Parse(Patched(kOnlyAdUnits, R"({"termsAgreedAt": 1001.5})"))->TermsAgreedAt(), 1002);
}

TEST(UserRewardConfig, TheMultiplierIsWrittenWithAtMostThreeDecimals) {
  // The value is first reduced to about seven significant digits, then rounded to three decimals
  // with trailing zeros dropped. So 12345.678 gives 12345.68. The float nearest 1.0005 lies
  // slightly below it, but seven digits read 1.000500, and the half then rounds up to 1.001.
  // Rounding the exact binary value instead would give 1. Large values stay in plain digits.
  const std::vector<std::pair<float, const char*>> cases{
      {1.5F, "1.5"},
      {2, "2"},
      {1.25F, "1.25"},
      {1.23456F, "1.235"},
      {0, "0"},
      {-1.5F, "-1.5"},
      {1e-4F, "0"},
      {0.9996F, "1"},
      {1.0005F, "1.001"},
      {12345.678F, "12345.68"},
      {3e9F, "3000000000"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (const auto& [multiplier, expected] : cases) {
    EXPECT_EQ(UserRewardConfig::GetFormattedMultiplier(multiplier), expected) << multiplier;
  }
}

TEST(UserRewardConfig, PopupMessagesAreReadWhenAskedFor) {
  Driver app;
  const std::vector<std::pair<const char*, const char*>> cases{
      {R"({})", "False"},
      {R"({"notificationCenter": null})", "False"},
      {R"({"notificationCenter": {"newMessages": 0}})", "False"},
      {R"({"notificationCenter": {"popupMessages": null}})", "False"},
      {R"({"notificationCenter": {"popupMessages": {}}})", "False"},
      {R"({"notificationCenter": {"popupMessages": {"a": {"mid": 1}, "b": {"mid": 2}}}})", "True"},
      {R"({"notificationCenter": {"popupMessages": "soon"}})", "InvalidCastError: 'popupMessages'"},
  };
  for (const auto& [patch, expected] : cases) {
    // Parse stands outside Outcome on purpose: the config with "soon" as its messages must parse,
    // and the cast error may come no earlier than HasPopupMessages. Absent, null and empty
    // messages all read as none.
    const auto config = Parse(Patched(kOnlyAdUnits, patch));
    EXPECT_THAT(Outcome([&] { return Format("{0}", config->HasPopupMessages()); }), StartsWith(expected)) << patch;
  }
}

TEST(UserRewardConfig, BelongsToTheUserItWasRequestedFor) {
  Driver app;
  // Two configs from the same answer differ in the user they were requested for, so the checks
  // below depend on that user and not on the data.
  const auto forGuest = Parse(kOnlyAdUnits);
  const auto forStandardUser = UserRewardConfig::From(StandardUser("alice_01"), Answer(kOnlyAdUnits));
  // Nobody has signed in, so the current user is a guest.
  EXPECT_TRUE(forGuest->IsForCurrentUser());
  EXPECT_FALSE(forStandardUser->IsForCurrentUser());
  EXPECT_EQ(forStandardUser->User().UncorrectedUserId, "alice_01");
  EXPECT_TRUE(forStandardUser->IsLimitedAccount());
  // The answer had no points, so they start at 0; the setter changes this parsed config in place.
  forGuest->SetZorvoPoints(77);
  EXPECT_EQ(forGuest->ZorvoPoints(), 77);
}

}  // namespace
