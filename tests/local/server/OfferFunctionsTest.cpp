#include <gmock/gmock.h>

#include "local/server/Ledger.h"
#include "local/server/ServerHarness.h"
#include "local/server/SqliteDatabase.h"

using namespace testing;

namespace {

using Session = ServerHarness::Session;

class Offers : public Test {
 protected:
  Json Config(const Session& player) { return server.Call("zorvosdk-userRewardConfig", {}, &player).Result(); }
  std::int64_t Balance(const Session& player) { return Config(player)["zorvoPoints"].get<std::int64_t>(); }
  Json Redeem(const Session& player, const QString& giftId) {
    return server.Call("redeemZorvoPointsGift", {{"giftId", giftId}}, &player).Result();
  }
  Json Apply(const Session& player, const QString& multiplierId) {
    return server.Call("applyUniqueMultiplier", {{"multiplierId", multiplierId}}, &player).Result();
  }
  void ExpectBalanced(const Session& player) {
    SqliteDatabase database(server.Folder() + "/server.sqlite3");
    EXPECT_TRUE(Ledger(database).IsBalanced(player.uid)) << "every change of points is a ledger row";
  }

  ServerHarness server;
};

TEST_F(Offers, TheMessagesGiftGrantsItsPointsOnceAndOnlyToItsPlayer) {
  const Session player = server.NewGuest();
  const std::int64_t before = Balance(player);

  const Json first = Redeem(player, "welcome-gift");
  EXPECT_EQ(first.value("action", ""), "Redeemed");
  EXPECT_EQ(first.value("zorvoPoints", 0), 500);
  EXPECT_EQ(Redeem(player, "welcome-gift").value("action", ""), "AlreadyRedeemed");
  EXPECT_EQ(Balance(player) - before, 500);
  ExpectBalanced(player);

  // Calls at once grant once between them.
  const Session other = server.NewGuest("device-3");
  const std::int64_t otherBefore = Balance(other);
  int redeemed = 0;
  for (const auto& reply : server.CallTogether("redeemZorvoPointsGift", {{"giftId", "welcome-gift"}}, other, 4)) {
    redeemed += reply.Result().value("action", "") == "Redeemed";
  }
  EXPECT_EQ(redeemed, 1);
  EXPECT_EQ(Balance(other) - otherBefore, 500);
  ExpectBalanced(other);

  // An offer that no message of the player names, a multiplier's offer, or none at all grants nothing.
  for (const QString& offer : {QString("no-such-gift"), QString("welcome-boost"), QString()}) {
    EXPECT_EQ(Redeem(player, offer).value("action", ""), "Expired") << offer.toStdString();
  }
  EXPECT_EQ(Balance(player) - before, 500);
}

TEST_F(Offers, AGuestsWelcomeIsNotOfferedAgainByTheNewAccountThatItJoins) {
  const auto link = [&](const Session& guest, const Session& account, const char* device) {
    const Json fields = {{"uid", account.uid}, {"luid", guest.uid}, {"zorvodeviceguid", device}};
    EXPECT_EQ(server.Call("zorvosdk-linkLimitedAccount", fields, &account).Result().value("responseCode", ""),
              "SUCCESS");
  };
  const Session guest = server.NewGuest("phone-1");
  EXPECT_EQ(Redeem(guest, "welcome-gift").value("action", ""), "Redeemed");
  const Session player = server.NewStandard("player@example.com");
  link(guest, player, "phone-1");
  EXPECT_EQ(Config(player)["notificationCenter"]["newMessages"], 0);
  EXPECT_EQ(Redeem(player, "welcome-gift").value("action", ""), "Expired");
  EXPECT_EQ(Balance(player), 500) << "the guest's gift, moved";
  ExpectBalanced(player);

  // An account that had welcomed its player before keeps its own first messages.
  const Session welcomed = server.NewStandard("welcomed@example.com");
  EXPECT_EQ(Config(welcomed)["notificationCenter"]["newMessages"], 3);
  const Session secondGuest = server.NewGuest("phone-2");
  EXPECT_EQ(Redeem(secondGuest, "welcome-gift").value("action", ""), "Redeemed");
  link(secondGuest, welcomed, "phone-2");
  EXPECT_EQ(Redeem(welcomed, "welcome-gift").value("action", ""), "Redeemed");
  EXPECT_EQ(Balance(welcomed), 1000);
}

TEST_F(Offers, TheMultiplierTurnsOnOnceBoostsTheNextGamesAndRunsOut) {
  const Session player = server.NewGuest();
  const Json before = Config(player);
  EXPECT_EQ(before["multiplier"].get<double>(), 1.0);

  const Json applied = Apply(player, "welcome-boost");
  EXPECT_EQ(applied.value("action", ""), "Activated");
  EXPECT_EQ(applied.value("multiplierValue", 0.0), 2.0);
  EXPECT_EQ(Apply(player, "welcome-boost").value("action", ""), "AlreadyActivated");
  EXPECT_EQ(Apply(player, "welcome-gift").value("action", ""), "Expired");

  const Json boosted = Config(player);
  EXPECT_EQ(boosted["multiplier"].get<double>(), 2.0);
  EXPECT_EQ(boosted["nextReward"].get<std::int64_t>(), 2 * before["nextReward"].get<std::int64_t>());
  EXPECT_GT(boosted["multiplierExpiresAt"].get<std::int64_t>(), 0);

  // Another player's boost is not this one's.
  EXPECT_EQ(Config(server.NewGuest("device-2"))["multiplier"].get<double>(), 1.0);

  // An hour on, the player signs in again, and the boost has run out.
  server.AdvanceClock(qint64{61} * 60 * 1000);
  const Session later = server.NewGuest();
  ASSERT_EQ(later.uid, player.uid);
  EXPECT_EQ(Config(later)["multiplier"].get<double>(), 1.0);
}

}  // namespace
