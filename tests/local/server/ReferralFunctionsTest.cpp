#include <gmock/gmock.h>

#include "local/server/Ledger.h"
#include "local/server/ServerHarness.h"
#include "local/server/SqliteDatabase.h"

using namespace testing;

namespace {

using Session = ServerHarness::Session;

constexpr auto kResolve = "zorvosdk-resolveBuid";

class Codes : public Test {
 protected:
  Json Config(const Session& player) { return server.Call("zorvosdk-userRewardConfig", {}, &player).Result(); }
  std::int64_t Balance(const Session& player) { return Config(player)["zorvoPoints"].get<std::int64_t>(); }
  QString Resolve(const Session& player, const QString& code) {
    return server.Call(kResolve, {{"buid", code}}, &player).Result().value("code", QString());
  }
  QString ReferralCodeOf(const Session& player) {
    return server.Call("zorvosdk-createReferral", {}, &player).Result().value("token", QString());
  }
  void ExpectBalanced(const Session& player) {
    SqliteDatabase database(server.Folder() + "/server.sqlite3");
    EXPECT_TRUE(Ledger(database).IsBalanced(player.uid)) << "every change of points is a ledger row";
  }

  ServerHarness server;
};

struct CodeCase {
  const char* code;
  bool asGuest;
  const char* answer;
  std::int64_t granted;
};

class SettingsCodes : public Codes, public WithParamInterface<CodeCase> {};

TEST_P(SettingsCodes, AnswerWithTheirResultAndGrantOnlyOnSuccess) {
  const CodeCase& c = GetParam();
  const Session player = c.asGuest ? server.NewGuest() : server.NewStandard("ada@example.com");
  const std::int64_t before = Balance(player);

  EXPECT_EQ(Resolve(player, c.code), c.answer);
  EXPECT_EQ(Balance(player) - before, c.granted);
  ExpectBalanced(player);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsCodes,
    Values(CodeCase{"WELCOME100", true, "SUCCESS", 100},
           CodeCase{"  welcome100 ", false, "SUCCESS", 100},  // any case, blanks around it
           CodeCase{"SPRING50", false, "DEADLINE_EXCEEDED", 0}, CodeCase{"LAUNCHDAY", false, "ALREADY_ACTIVATED", 0},
           CodeCase{"NOSUCHCODE", false, "BUID_NOT_FOUND", 0}, CodeCase{"", false, "BUID_NOT_FOUND", 0},
           CodeCase{"DISCORD-7QK2", false, "DISCORD_VERIFICATION_SUCCESS", 150},
           CodeCase{"DISCORD-7QK2", true, "ZORVO_EMAIL_NOT_FOUND", 0}, CodeCase{"GIVEAWAY25", false, "SUCCESS", 25}));

TEST_F(Codes, ACodeWhoseEntryNamesAPageAnswersWithItsAddressOnThisServer) {
  const Session player = server.NewGuest();
  const Json answer = server.Call(kResolve, {{"buid", "GIVEAWAY25"}}, &player).Result();
  EXPECT_EQ(answer.value("code", ""), "SUCCESS");
  const QUrl page(answer.value("action", QString()));
  EXPECT_EQ(page.adjusted(QUrl::RemovePath), server.Url().adjusted(QUrl::RemovePath));
  EXPECT_EQ(page.path(), "/pages/social");
  EXPECT_EQ(server.Get(page.path()).status, 200);
  EXPECT_FALSE(server.Call(kResolve, {{"buid", "WELCOME100"}}, &player).Result().contains("action"));
}

TEST_F(Codes, ACodeGrantsOncePerPlayerEvenWhenRedeemedAtOnce) {
  const Session player = server.NewStandard("ada@example.com");
  std::vector<QString> answers;
  for (const auto& reply : server.CallTogether(kResolve, {{"buid", "WELCOME100"}}, player, 4)) {
    answers.push_back(reply.Result().value("code", QString()));
  }
  EXPECT_THAT(answers, UnorderedElementsAre("SUCCESS", "ALREADY_ACTIVATED", "ALREADY_ACTIVATED", "ALREADY_ACTIVATED"));
  EXPECT_EQ(Balance(player), 100);
  EXPECT_EQ(Resolve(server.NewStandard("bo@example.com"), "WELCOME100"), "SUCCESS") << "another player may use it";
  ExpectBalanced(player);
}

TEST_F(Codes, AReferralRewardsBothPlayersOnce) {
  const Session referrer = server.NewStandard("ada@example.com");
  const Session friendly = server.NewGuest("device-2");
  const Json referral = server.Call("zorvosdk-createReferral", {}, &referrer).Result();
  const QString code = referral.value("token", QString());
  ASSERT_EQ(code.size(), 8);
  EXPECT_EQ(ReferralCodeOf(referrer), code) << "a player keeps one code";
  EXPECT_EQ(referral.value("url", QString()),
            "https://keltrumsolitaire.links.example/r?zorvo_action=redeemReferralCode&zorvo_code=" + code);

  EXPECT_EQ(Resolve(referrer, code), "SELF_REFER");
  EXPECT_EQ(Resolve(friendly, code.toLower()), "SUCCESS");
  EXPECT_EQ(Resolve(friendly, code), "ALREADY_REFERRED");
  EXPECT_EQ(Resolve(friendly, ReferralCodeOf(server.NewStandard("cy@example.com"))), "ALREADY_REFERRED");

  EXPECT_EQ(Balance(referrer), 200);
  EXPECT_EQ(Balance(friendly), 100);
  ExpectBalanced(referrer);
  ExpectBalanced(friendly);
}

TEST_F(Codes, GuestsHaveNoReferralCode) {
  const Session guest = server.NewGuest();
  EXPECT_EQ(server.Call("zorvosdk-createReferral", {}, &guest).ErrorStatus(), "FAILED_PRECONDITION");
}

TEST_F(Codes, TheFollowRewardIsTheServersAndIsGrantedAndAnnouncedOnce) {
  const Session player = server.NewGuest();
  Json config = Config(player);
  EXPECT_EQ(config["followNetwork"], "instagram");
  EXPECT_EQ(config["followZorvoReward"], 250);
  EXPECT_EQ(config["notifyRewardFollowNetwork"], "");

  server.Call("userFollowed", {{"followNetwork", "youtube"}, {"followZorvoReward", 250}}, &player);
  EXPECT_EQ(Balance(player), 0) << "a network that is not on offer earns nothing";
  for (const auto& reply : server.CallTogether(
           "userFollowed", {{"followNetwork", "instagram"}, {"followZorvoReward", 999999}}, player, 3)) {
    EXPECT_EQ(reply.status, 200);
  }
  config = Config(player);
  EXPECT_EQ(config["zorvoPoints"], 250) << "the request's amount is not the server's";
  EXPECT_EQ(config["followNetwork"], "") << "a followed page is offered no more";
  EXPECT_EQ(config["notifyRewardFollowNetwork"], "instagram");
  EXPECT_EQ(config["notifyRewardFollowZorvoReward"], 250);

  server.Call("userNotifiedOfFollowReward", {{"followNetwork", "instagram"}}, &player);
  config = Config(player);
  EXPECT_EQ(config["notifyRewardFollowNetwork"], "");
  EXPECT_EQ(config["notifyRewardFollowZorvoReward"], 0);
  EXPECT_EQ(config["zorvoPoints"], 250);
  ExpectBalanced(player);
}

TEST(Follows, AFollowThatEarnsNothingAnnouncesNothingAndHoldsNoLaterRewardBack) {
  const auto config = [](ServerHarness& server, const Session& player) {
    return server.Call("zorvosdk-userRewardConfig", {}, &player).Result();
  };
  ServerHarness first({}, {{"follow", {{"network", "tiktok"}, {"points", 0}}}});
  const Session player = first.NewGuest();
  first.Call("userFollowed", {{"followNetwork", "tiktok"}, {"followZorvoReward", 0}}, &player);
  Json answer = config(first, player);
  EXPECT_EQ(answer["followNetwork"], "") << "followed, and offered no more";
  EXPECT_EQ(answer["notifyRewardFollowNetwork"], "");
  EXPECT_EQ(answer["notifyRewardFollowZorvoReward"], 0);
  first.Stop();

  // The offer moves on to a network that earns points.
  ServerHarness later(first.Folder(), {{"follow", {{"network", "instagram"}, {"points", 250}}}});
  later.Call("userFollowed", {{"followNetwork", "instagram"}, {"followZorvoReward", 250}}, &player);
  answer = config(later, player);
  EXPECT_EQ(answer["notifyRewardFollowNetwork"], "instagram");
  EXPECT_EQ(answer["notifyRewardFollowZorvoReward"], 250);
  EXPECT_EQ(answer["zorvoPoints"], 250);
}

TEST_F(Codes, ReferralPagesShowOnlyTheTokensPlayer) {
  const Session ada = server.NewStandard("ada@example.com");
  const QString code = ReferralCodeOf(ada);
  Resolve(server.NewGuest("device-2"), code);

  for (const QString& path : {"/referral/ledger", "/referral/info"}) {
    EXPECT_EQ(server.Get(path).status, 401) << path.toStdString();
    EXPECT_EQ(server.Get(path, "not-a-token").status, 401) << path.toStdString();
  }
  const auto ledger = server.Get("/referral/ledger", ada.idToken);
  EXPECT_EQ(ledger.status, 200);
  EXPECT_THAT(ledger.text.toStdString(),
              AllOf(HasSubstr("Referral bonus"), HasSubstr("+200"), HasSubstr("200 points")));
  const auto info = server.Get("/referral/info", ada.idToken);
  EXPECT_THAT(info.text.toStdString(), AllOf(HasSubstr("zorvo_code=" + code.toStdString()), HasSubstr("(1)")));
}

}  // namespace
