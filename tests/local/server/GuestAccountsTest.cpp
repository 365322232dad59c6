/*
 * Checks guest sign-in and the linking of a guest to a standard account by calling a running
 * server and reading its response codes. Each test starts a server of its own, and the steps
 * inside a test build on one another. Points are earned before the link that moves them, and a
 * guest that has been linked is spent for the steps that follow. Point totals are read back
 * through the reward configuration, at 100 points a game.
 */
#include <gmock/gmock.h>

#include "local/server/ServerHarness.h"

using namespace testing;

namespace {

// Refusals arrive with status 200 as well, so the outcome has to be read from `responseCode`. A
// reply without one gives an empty string, which matches no expected code.
QString ResponseCode(const ServerHarness::Reply& reply) {
  EXPECT_EQ(reply.status, 200) << reply.body.dump();
  return reply.body.value("result", Json::object()).value("responseCode", QString());
}

TEST(GuestAccounts, ADeviceKeepsItsGuestAndNoOtherDeviceGetsIt) {
  ServerHarness server;
  const auto first = server.Call("zorvosdk-signInToLimitedAccount", {{"zorvodeviceguid", "phone-1"}}).Result();
  const QString luid = first.value("luid", QString());
  EXPECT_TRUE(luid.endsWith("_L")) << luid.toStdString();

  struct Case {
    Json fields;
    const char* responseCode;
  };
  // The rows run in order against one server where phone-1 already has its guest. "AbsentGuest_L"
  // is well formed and fails as unknown, while "12345_L" has the right ending and is still refused
  // for its format.
  const Case cases[] = {
      {{{"zorvodeviceguid", "phone-1"}}, "SUCCESS"},
      {{{"zorvodeviceguid", "phone-1"}, {"luid", luid}}, "SUCCESS"},
      {Json::object(), "FAILED"},
      {{{"zorvodeviceguid", "phone-2"}, {"luid", luid}}, "FAILED"},
      {{{"zorvodeviceguid", "phone-1"}, {"luid", "AbsentGuest_L"}}, "FAILED"},
      {{{"zorvodeviceguid", "phone-1"}, {"luid", "not a luid"}}, "INVALID_LUID_FORMAT"},
      {{{"zorvodeviceguid", "phone-1"}, {"luid", "12345_L"}}, "INVALID_LUID_FORMAT"},
  };
  for (const Case& signIn : cases) {
    const auto reply = server.Call("zorvosdk-signInToLimitedAccount", signIn.fields);
    EXPECT_EQ(ResponseCode(reply), signIn.responseCode) << signIn.fields.dump();
    if (QString(signIn.responseCode) == "SUCCESS") EXPECT_EQ(reply.Result().value("luid", QString()), luid);
  }

  // The sign-in gives a custom token, which has to be exchanged for a session. The session's uid
  // is the guest's luid.
  const auto token = server.Call("zorvosdk-signInToLimitedAccount", {{"zorvodeviceguid", "phone-1"}}).Result()["token"];
  EXPECT_EQ(ServerHarness::SessionOf(server.Post("/auth/signInWithCustomToken", Json{{"token", token}})).uid, luid);
}

TEST(GuestAccounts, ALinkMovesThePointsOnceHoweverOftenItIsRetried) {
  ServerHarness server;
  const auto guest = server.NewGuest("phone-1");
  server.PlayGames(guest, 2);
  const auto player = server.NewStandard("player@example.com");
  const Json link = {{"uid", player.uid}, {"luid", guest.uid}, {"zorvodeviceguid", "phone-1"}};

  // The guest brings 200 points from two games. Three links that each moved them would leave 600
  // on the account.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto reply = server.Call("zorvosdk-linkLimitedAccount", link, &player, QString());
    EXPECT_EQ(ResponseCode(reply), "SUCCESS");
    EXPECT_EQ(reply.Result()["uid"], player.uid.toStdString());
    EXPECT_EQ(reply.Result()["luid"], guest.uid.toStdString());
  }
  EXPECT_EQ(server.Call("zorvosdk-userRewardConfig", Json::object(), &player).Result()["zorvoPoints"], 200);
  EXPECT_EQ(server.Call("zorvosdk-userRewardConfig", Json::object(), &guest).Result()["zorvoPoints"], 0);

  const auto someoneElse = server.NewStandard("else@example.com");
  // Same guest and device as before, with another account as the target, so the spent guest
  // decides the answer.
  Json theirs = link;
  theirs["uid"] = someoneElse.uid;
  EXPECT_EQ(ResponseCode(server.Call("zorvosdk-linkLimitedAccount", theirs, &someoneElse)), "ALREADY_USED");
  // This guest is unused but belongs to phone-3, so the mismatch with phone-2 gives a plain
  // failure rather than ALREADY_USED.
  Json wrongDevice = theirs;
  wrongDevice["zorvodeviceguid"] = "phone-2";
  wrongDevice["luid"] = server.NewGuest("phone-3").uid;
  EXPECT_EQ(ResponseCode(server.Call("zorvosdk-linkLimitedAccount", wrongDevice, &someoneElse)), "FAILED");

  // The device's next guest is a new one: the linked guest is spent.
  const auto next = server.Call("zorvosdk-signInToLimitedAccount", {{"zorvodeviceguid", "phone-1"}}).Result();
  EXPECT_NE(next.value("luid", QString()), guest.uid);
}

TEST(GuestAccounts, LinksAreRefusedTooOftenAndAcrossParallelPlay) {
  // With one link a day the second link is already too many. Neither guest has played, so the rule
  // on parallel play has no part in it.
  ServerHarness server({}, {{"economy", {{"guestLinksPerDay", 1}}}});
  const auto player = server.NewStandard("player@example.com");
  const auto linkTo = [&](const ServerHarness::Session& account, const ServerHarness::Session& guest,
                          const char* device) {
    return ResponseCode(server.Call("zorvosdk-linkLimitedAccount",
                                    {{"uid", account.uid}, {"luid", guest.uid}, {"zorvodeviceguid", device}},
                                    &account));
  };
  EXPECT_EQ(linkTo(player, server.NewGuest("phone-1"), "phone-1"), "SUCCESS");
  EXPECT_EQ(linkTo(player, server.NewGuest("phone-2"), "phone-2"), "TOO_MANY_LINKS_RECENTLY");

  // Five games a period: three here and three as a guest are more than one period allows.
  const auto busy = server.NewStandard("busy@example.com");
  server.PlayGames(busy, 3);
  const auto busyGuest = server.NewGuest("phone-4");
  server.PlayGames(busyGuest, 3);
  EXPECT_EQ(linkTo(busy, busyGuest, "phone-4"), "TOO_MUCH_CROSSOVER");
  // The refused link moved nothing: the three games of the account itself make 300, and the
  // guest's 300 stay out.
  EXPECT_EQ(server.Call("zorvosdk-userRewardConfig", Json::object(), &busy).Result()["zorvoPoints"], 300);
}

}  // namespace
