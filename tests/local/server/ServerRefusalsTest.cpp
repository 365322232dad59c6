/*
 * Sends the server requests that it must refuse and checks the status, the error code and, where
 * it matters, that nothing was granted or shown. Tokens, signatures and uids are mixed between two
 * players and two servers, so that one part of a request is wrong while the others are genuine.
 * Expiry is reached by moving the harness's clock. Malformed requests go through the raw Post,
 * which neither signs nor builds JSON.
 */
#include <gmock/gmock.h>

#include "local/server/ServerHarness.h"

using namespace testing;

namespace {

// One second more than an hour, by which time an ID token is refused under the default settings.
constexpr qint64 kHourAndMoreMs = 3'601'000;

TEST(ServerRefusals, ForgedSignaturesBadTokensAndOtherUsersUidsAreRefused) {
  ServerHarness server;
  const auto alice = server.NewGuest("alice-phone");
  const auto bob = server.NewStandard("bob@example.com");
  ServerHarness elsewhere;  // Another data folder, so another key.
  const auto stranger = elsewhere.NewGuest();

  struct Case {
    const char* what;
    ServerHarness::Reply reply;
    int status;
    const char* errorStatus;
  };
  // Signed first and then overwritten, so the sig is present and only its value is wrong.
  Json forged = ServerHarness::Signed(Json::object(), alice.uid);
  forged["sig"] = "AAAAAAAAAAAAAAAAAAAAAAAAAAA=";
  // The custom token is genuine and alice's own, so only its kind can be the reason for the
  // refusal.
  auto asId = alice;
  asId.idToken = server.Call("customAuthToken", Json::object(), &alice).Result().value("token", QString());
  auto garbage = alice;
  garbage.idToken = "not.a.token";

  // The requests are sent while this array is built, in the order listed and each awaited; the
  // loop below only compares.
  const Case cases[] = {
      {"an unsigned guest sign-in",
       server.Post("/functions/zorvosdk-signInToLimitedAccount", Json{{"data", Json::object()}}), 400,
       "INVALID_ARGUMENT"},
      {"a forged sig", server.Post("/functions/zorvosdk-levelComplete", Json{{"data", forged}}, alice.idToken), 400,
       "INVALID_ARGUMENT"},
      {"no token", server.Call("zorvosdk-levelComplete", Json::object()), 401, "UNAUTHENTICATED"},
      {"a malformed token", server.Call("zorvosdk-levelComplete", Json::object(), &garbage), 401, "UNAUTHENTICATED"},
      {"another server's token", server.Call("zorvosdk-userRewardConfig", Json::object(), &stranger), 401,
       "UNAUTHENTICATED"},
      {"a custom token in place of an ID token", server.Call("zorvosdk-userRewardConfig", Json::object(), &asId), 401,
       "UNAUTHENTICATED"},
      {"signed for another user", server.Call("zorvosdk-levelComplete", Json::object(), &alice, bob.uid), 400,
       "INVALID_ARGUMENT"},
      {"a token minted for another user", server.Call("customAuthToken", Json::object(), &alice, bob.uid), 400,
       "INVALID_ARGUMENT"},
      {"a link to another user's account",
       server.Call("zorvosdk-linkLimitedAccount", {{"uid", bob.uid}, {"luid", alice.uid}}, &alice), 403,
       "PERMISSION_DENIED"},
  };
  for (const Case& refused : cases) {
    EXPECT_EQ(refused.reply.status, refused.status) << refused.what << ": " << refused.reply.body.dump();
    EXPECT_EQ(refused.reply.ErrorStatus(), refused.errorStatus) << refused.what;
  }
  // Index 1 is the forged sig, so a case inserted before it would move this check to another
  // reply.
  EXPECT_THAT(cases[1].reply.ErrorMessage().toStdString(), HasSubstr("Data is not valid"));
  // Nothing refused was counted.
  EXPECT_EQ(server.Call("zorvosdk-userRewardConfig", Json::object(), &alice).Result()["zorvoPoints"], 0);
}

TEST(ServerRefusals, OnlyTheBearerOfTheRunsKeyReadsTheMailbox) {
  ServerHarness server;
  const auto ann = server.NewStandard("ann@example.com");
  // Puts one mail in the outbox, so that the refused readers have something to miss and the right
  // key has exactly one mail to find.
  ASSERT_EQ(server.Post("/auth/sendPasswordReset", Json{{"email", "ann@example.com"}}).status, 200);
  struct Case {
    const char* what;
    QString bearer;
  };
  // The second key differs from the true one in its last letter only, and the third is a true
  // beginning of it, so a comparison that stops early or ignores the length would let them in.
  for (const auto& [what, bearer] : {Case{"no key", ""}, Case{"another key", "the phone's own kez"},
                                     Case{"a shorter key", "the phone"}, Case{"a player's ID token", ann.idToken}}) {
    const auto reply = server.Post("/device/mailbox", Json{{"after", 0}}, bearer);
    EXPECT_EQ(reply.status, 401) << what;
    EXPECT_EQ(reply.ErrorStatus(), "UNAUTHENTICATED") << what;
    EXPECT_FALSE(reply.body.contains("mails")) << what;
  }
  EXPECT_THAT(server.ReadMailbox().body.value("mails", Json::array()), SizeIs(1));

  const QTemporaryDir folder;
  // This server has no mailbox key and the request brings no bearer, and two absent values must
  // not count as a match. The folder is declared first so that it outlives the server.
  const ServerThread keyless(LocalServer::Options{.dataFolder = folder.path()});
  server.UseServerAt(keyless.Url());
  EXPECT_EQ(server.Post("/device/mailbox", Json{{"after", 0}}).status, 401) << "a server without a key reads to none";
}

TEST(ServerRefusals, TokensExpire) {
  ServerHarness server;
  const auto guest = server.NewGuest();
  EXPECT_EQ(server.Call("zorvosdk-userRewardConfig", Json::object(), &guest).status, 200);
  server.AdvanceClock(kHourAndMoreMs);
  EXPECT_EQ(server.Call("zorvosdk-userRewardConfig", Json::object(), &guest).status, 401);

  // The clock has not moved back: the refresh token still works at a time when the ID token has
  // run out.
  const auto refreshed = server.Post("/auth/refresh", Json{{"refreshToken", guest.refreshToken}});
  ASSERT_EQ(refreshed.status, 200);
  auto again = guest;
  again.idToken = refreshed.body.value("idToken", QString());
  EXPECT_EQ(server.Call("zorvosdk-userRewardConfig", Json::object(), &again).status, 200);
  EXPECT_EQ(server.Post("/auth/refresh", Json{{"refreshToken", "made-up"}}).ErrorStatus(), "INVALID_REFRESH_TOKEN");
}

TEST(ServerRefusals, MalformedRequestsGetA4xx) {
  ServerHarness server;
  const auto guest = server.NewGuest();
  struct Case {
    const char* path;
    QByteArray body;
    QByteArray method;
    int status;
  };
  // Each status also fixes which check wins. An unknown function gets 404 although its data has no
  // sig, a GET gets 405 although its body is readable, and 2 << 20 spaces, which is 2 MiB, get 413
  // for their size instead of 400 for their content.
  const Case cases[] = {
      {"/functions/zorvosdk-userRewardConfig", "", "POST", 400},
      {"/functions/zorvosdk-userRewardConfig", R"({"data": {)", "POST", 400},
      {"/functions/zorvosdk-userRewardConfig", "[1, 2]", "POST", 400},
      {"/functions/zorvosdk-userRewardConfig", "null", "POST", 400},
      {"/functions/zorvosdk-userRewardConfig", R"({"data": 5})", "POST", 400},
      {"/functions/zorvosdk-userRewardConfig", R"({"data": {"x": null, "sig": "s"}})", "POST", 400},
      {"/functions/zorvosdk-userRewardConfig", R"({"data": {}})", "GET", 405},
      {"/functions/zorvosdk-noSuchThing", R"({"data": {}})", "POST", 404},
      {"/functions/zorvosdk-userRewardConfig", QByteArray(2 << 20, ' '), "POST", 413},
      {"/auth/signUp", R"({"email": 5})", "POST", 400},
      {"/auth/signUp", "\xff\xfe", "POST", 400},
      {"/auth/noSuchThing", "{}", "POST", 404},
      {"/remoteConfig/fetch", "{", "POST", 400},
      {"/elsewhere", "{}", "POST", 404},
  };
  for (const Case& bad : cases) {
    // Sent with a valid ID token, so the refusal comes from the request itself and not from a
    // missing sign-in.
    const auto reply = server.Post(bad.path, bad.body, guest.idToken, bad.method);
    EXPECT_EQ(reply.status, bad.status) << bad.path << " " << bad.body.left(40).toStdString();
    // An answer that is not JSON arrives as a discarded value, so this fails for an empty or
    // plain-text error too.
    EXPECT_TRUE(reply.body.is_object() && reply.body.contains("error")) << bad.path;
  }

  // An amount of earned points below zero or with a fraction has to be refused even from a
  // signed-in player.
  const auto negative = server.Call("zorvosdk-levelComplete", {{"earnedZorvoPoints", -5}}, &guest);
  EXPECT_EQ(negative.status, 400);
  const auto fractional = server.Call("zorvosdk-levelComplete", {{"earnedZorvoPoints", 2.5}}, &guest);
  EXPECT_EQ(fractional.status, 400);
}

}  // namespace
