#include <gmock/gmock.h>

#include "local/server/ServerHarness.h"

using namespace testing;

namespace {

constexpr qint64 kRewardPeriodMs = qint64{10} * 60'000;

TEST(Rewards, AnswersHoldEveryKeyInItsKind) {
  ServerHarness server;
  const auto guest = server.NewGuest();
  const Json level = server.PlayGames(guest, 1);

  for (const char* key : {"partyPower", "nextReward", "maxPartyPower", "lastRewardPeriodResetAt",
                          "nextRewardPeriodResetAt", "zorvoPoints", "multiplierExpiresAt", "followZorvoReward",
                          "notifyRewardFollowZorvoReward", "creatorPoints", "timeUntilNextRewardSeconds",
                          "timeUntilNextAdSeconds", "pointsAwarded", "celebrationLevel", "streakPointsAwarded"}) {
    EXPECT_TRUE(level.at(key).is_number_integer()) << key;
  }
  for (const char* key :
       {"zorvoPointsQRVValue", "zorvoPointsUSDValue", "termsVersion", "followNetwork", "notifyRewardFollowNetwork"}) {
    EXPECT_TRUE(level.at(key).is_string()) << key;
  }
  for (const char* key :
       {"hasEarnedMaxLoyaltyPoints", "surveysEnabled", "isRatingAvailable", "newMessages", "hasEarnedPeriodMax"}) {
    EXPECT_TRUE(level.at(key).is_boolean()) << key;
  }
  EXPECT_THAT(level["multiplier"], Eq(Json(1.0)));
  EXPECT_TRUE(level["b3Balance"].is_number_float() && level["b3Awarded"].is_number_float());
  EXPECT_EQ(level["adUnitIdList"].size(), 3);
  EXPECT_TRUE(level["notificationCenter"].is_object());
  EXPECT_EQ(level["profile"]["uid"], guest.uid.toStdString());
  for (const Json& quest : level["questConfig"]["quests"]) EXPECT_TRUE(quest["progress"].is_number_integer());
  EXPECT_TRUE(level["streakConfig"]["streakPointsRedeemableAt"].is_string());
  EXPECT_FALSE(level["streakConfig"]["streakLevels"].empty());

  const Json cashout = server.Call("zorvosdk-cashoutConfig", Json::object(), &guest).Result();
  EXPECT_TRUE(cashout["isCashoutAvailable"].is_boolean());
  EXPECT_TRUE(cashout["exchangeRate"].is_number_float()) << "1.0 is sent as a double";
  EXPECT_TRUE(cashout["keltrumExchangeRate"].is_number_float());
  EXPECT_TRUE(cashout["lastCashout"].is_object());
  EXPECT_TRUE(cashout["unavailableCashoutCode"].is_string());
  for (const char* key : {"currencies", "platforms", "lastCashoutEmails", "lightningWalletWhitelist"}) {
    EXPECT_TRUE(cashout[key].is_object()) << key;
  }

  const Json avatars = server.Call("zorvosdk-listAvatars", Json::object(), &guest).Result();
  ASSERT_FALSE(avatars["categories"].empty());
  const Json& first = avatars["categories"][0]["avatars"][0];
  EXPECT_TRUE(first["sort"].is_number_integer());
  EXPECT_EQ(level["profile"]["avatar_uri"], first["url"]) << "newcomers wear the first avatar";
}

TEST(Rewards, AReportedGameEarnsTheQuoteUntilThePeriodIsFull) {
  ServerHarness server;
  const auto guest = server.NewGuest();
  const Json start = server.Call("zorvosdk-userRewardConfig", Json::object(), &guest).Result();
  EXPECT_EQ(start["nextReward"], 100);
  EXPECT_EQ(start["partyPower"], 5);

  // The client may ask for less than the quote, never for more.
  EXPECT_EQ(server.Call("zorvosdk-levelComplete", {{"earnedZorvoPoints", 30}}, &guest).Result()["pointsAwarded"], 30);
  EXPECT_EQ(server.Call("zorvosdk-levelComplete", {{"earnedZorvoPoints", 99999}}, &guest).Result()["pointsAwarded"],
            100);
  const Json third = server.PlayGames(guest, 3);
  EXPECT_EQ(third["zorvoPoints"], 430);
  EXPECT_EQ(third["hasEarnedPeriodMax"], true);
  EXPECT_EQ(third["celebrationLevel"], 3) << "the game that fills the period";
  EXPECT_EQ(third["hasEarnedMaxLoyaltyPoints"], true);
  EXPECT_EQ(third["nextReward"], 0);

  const Json overTheTop = server.PlayGames(guest, 1);
  EXPECT_EQ(overTheTop["pointsAwarded"], 0);
  EXPECT_EQ(overTheTop["celebrationLevel"], 0);
  EXPECT_EQ(overTheTop["zorvoPoints"], 430);
  EXPECT_EQ(overTheTop["streakPointsAwarded"], 0) << "the streak's share of no points";

  server.AdvanceClock(kRewardPeriodMs);
  const Json nextPeriod = server.PlayGames(guest, 1);
  EXPECT_EQ(nextPeriod["pointsAwarded"], 100);
  EXPECT_EQ(nextPeriod["partyPower"], 4);
  EXPECT_EQ(nextPeriod["lastRewardPeriodResetAt"], start["nextRewardPeriodResetAt"]);
  EXPECT_EQ(nextPeriod["streakPointsAwarded"], 5) << "the first tier's 5 %";
}

TEST(Rewards, ABoostedEconomyQuotesAndPaysMoreAndCelebratesLouder) {
  ServerHarness server({}, {{"economy", {{"multiplier", 2.5}}}});
  const auto guest = server.NewGuest();
  const Json start = server.Call("zorvosdk-userRewardConfig", Json::object(), &guest).Result();
  EXPECT_EQ(start["multiplier"], 2.5);
  EXPECT_EQ(start["nextReward"], 250);
  const Json game = server.PlayGames(guest, 1);
  EXPECT_EQ(game["pointsAwarded"], 250);
  EXPECT_EQ(game["celebrationLevel"], 2);
}

}  // namespace

namespace {

TEST(Rewards, TheConfigurationReportsTheTermsThatThePlayerLastRecorded) {
  ServerHarness server;
  const auto guest = server.NewGuest();
  const auto terms = [&] { return server.Call("zorvosdk-userRewardConfig", Json::object(), &guest).Result(); };
  EXPECT_EQ(terms()["termsVersion"], "");

  ASSERT_EQ(server.Call("termsAgreement", {{"termsAgreedAt", 1772452800123.6}, {"termsAgreedVersion", "1.0.3"}}, &guest)
                .status,
            200);
  EXPECT_EQ(terms()["termsVersion"], "1.0.3");
  EXPECT_EQ(terms()["termsAgreedAt"], 1772452800124);
  EXPECT_EQ(server.Call("termsAgreement", {{"termsAgreedVersion", "1.0.3"}}, &guest).ErrorStatus(), "INVALID_ARGUMENT");
}

}  // namespace
