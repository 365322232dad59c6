#include <gmock/gmock.h>

#include "local/server/ServerHarness.h"
#include "local/server/SqliteDatabase.h"

using namespace testing;

namespace {

constexpr auto kRegister = "zorvosdk-registerProfile";

/// Not the one that newcomers wear.
QString AnotherAvatarHash(ServerHarness& server, const ServerHarness::Session& session) {
  const Json avatars = server.Call("zorvosdk-listAvatars", Json::object(), &session).Result();
  return avatars["categories"][0]["avatars"][1].value("hash", QString());
}

Json ProfileOf(ServerHarness& server, const ServerHarness::Session& session) {
  return server.Call("zorvosdk-userRewardConfig", Json::object(), &session).Result()["profile"];
}

struct Choice {
  const char* userName;
  const char* displayName;
  /// Empty for a success.
  const char* errorCode;
  /// What a success stores.
  const char* storedUserName = "";
  const char* storedDisplayName = "";
};

class ProfileChoices : public TestWithParam<Choice> {};

TEST_P(ProfileChoices, AreTrimmedAndCheckedBeforeTheyAreStored) {
  const Choice& choice = GetParam();
  ServerHarness server;
  const auto player = server.NewGuest();
  const Json before = ProfileOf(server, player);
  const QString avatar = AnotherAvatarHash(server, player);

  const Json answer = server
                          .Call(kRegister,
                                {{"user_name", choice.userName},
                                 {"display_name", choice.displayName},
                                 {"avatar_hash", avatar.toStdString()}},
                                &player)
                          .Result();

  if (*choice.errorCode) {
    EXPECT_EQ(answer, Json({{"error_code", choice.errorCode}}));
    EXPECT_EQ(ProfileOf(server, player), before) << "a refusal changes nothing";
    return;
  }
  ASSERT_FALSE(answer.contains("error_code")) << answer.dump();
  EXPECT_EQ(answer["profile"]["user_name"], choice.storedUserName);
  EXPECT_EQ(answer["profile"]["display_name"], choice.storedDisplayName);
  EXPECT_TRUE(answer["profile"].value("avatar_uri", QString()).endsWith("/media/avatars/" + avatar + ".png"));
  EXPECT_EQ(ProfileOf(server, player), answer["profile"]) << "the reward configuration carries the new profile";
}

INSTANTIATE_TEST_SUITE_P(
    , ProfileChoices,
    Values(Choice{"  card_shark.7 ", "\tQueen of Hearts ", "", "card_shark.7", "Queen of Hearts"},
           Choice{"Abc", "Zoë 🂡", "", "Abc", "Zoë 🂡"},
           Choice{"twenty_characters_ok", "twenty-four characters!!", "", "twenty_characters_ok",
                  "twenty-four characters!!"},
           Choice{"ab", "Name", "INVALID_USERNAME"}, Choice{"twenty_one_characters", "Name", "INVALID_USERNAME"},
           Choice{"_leading", "Name", "INVALID_USERNAME"}, Choice{"with space", "Name", "INVALID_USERNAME"},
           Choice{"zoë", "Name", "INVALID_USERNAME"}, Choice{"<img>", "Name", "INVALID_USERNAME"},
           Choice{"", "Name", "INVALID_USERNAME"}, Choice{"good_name", "   ", "INVALID_DISPLAY_NAME"},
           Choice{"good_name", "twenty-five characters!!!", "INVALID_DISPLAY_NAME"},
           Choice{"good_name", "two\nlines", "INVALID_DISPLAY_NAME"},
           Choice{"good_name", "hidden\u200bmark", "INVALID_DISPLAY_NAME"}));

TEST(RegisterProfile, KeepsUserNamesUniqueInAnyLetterCaseButLetsAPlayerKeepOrRecaseTheirOwn) {
  ServerHarness server;
  const auto first = server.NewGuest("device-1");
  const auto second = server.NewStandard("second@keltrum.example");
  const std::string avatar = AnotherAvatarHash(server, first).toStdString();
  const auto choose = [&](const ServerHarness::Session& who, const char* name) {
    return server.Call(kRegister, {{"user_name", name}, {"display_name", "Player"}, {"avatar_hash", avatar}}, &who)
        .Result()
        .value("error_code", QString());
  };

  EXPECT_EQ(choose(first, "Solitaire_Ace"), "");
  EXPECT_EQ(choose(second, "solitaire_ace"), "USERNAME_TAKEN");
  EXPECT_EQ(choose(second, "SOLITAIRE_ACE"), "USERNAME_TAKEN");
  EXPECT_EQ(choose(first, "solitaire_ace"), "") << "one's own name, in another case";
  EXPECT_EQ(choose(first, "solitaire_ace"), "") << "and unchanged";
  EXPECT_EQ(choose(first, "someone_else"), "");
  EXPECT_EQ(choose(second, "Solitaire_Ace"), "") << "a name that was given up is free again";
}

TEST(RegisterProfile, AcceptsOnlyAvatarsOfTheCatalogueAndStampsTheNamesThatChanged) {
  ServerHarness server;
  const auto player = server.NewGuest();
  const Json before = ProfileOf(server, player);
  const std::string avatar = AnotherAvatarHash(server, player).toStdString();
  const std::string userName = before.value("user_name", std::string());

  for (const Json& refused : {Json("fox"), Json("")}) {
    const auto reply =
        server.Call(kRegister, {{"user_name", "new_name"}, {"display_name", "New"}, {"avatar_hash", refused}}, &player);
    EXPECT_EQ(reply.ErrorStatus(), "INVALID_ARGUMENT") << refused.dump();
  }
  EXPECT_EQ(ProfileOf(server, player), before);

  server.AdvanceClock(60'000);
  const Json profile =
      server.Call(kRegister, {{"user_name", userName}, {"display_name", "New"}, {"avatar_hash", avatar}}, &player)
          .Result()["profile"];
  EXPECT_EQ(profile["user_name_updated_at"], before["user_name_updated_at"]);
  EXPECT_NE(profile["display_name_updated_at"], before["display_name_updated_at"]);
  EXPECT_EQ(profile["created_at"], before["created_at"]);
}

TEST(RegisterProfile, ADatabaseFromBeforeProfileTimesKeepsItsAccounts) {
  ServerHarness server;
  const auto player = server.NewGuest();
  const Json before = ProfileOf(server, player);
  server.Stop();
  {
    SqliteDatabase database(server.Folder() + "/server.sqlite3");
    database.ExecuteScript(
        "ALTER TABLE accounts DROP COLUMN user_name_updated_at; "
        "ALTER TABLE accounts DROP COLUMN display_name_updated_at; PRAGMA user_version = 3;");
  }
  server.Start();
  Json after = ProfileOf(server, player);
  // The address of the picture names the server's new port.
  after.erase("avatar_uri");
  Json unchanged = before;
  unchanged.erase("avatar_uri");
  EXPECT_EQ(after, unchanged);
  EXPECT_EQ(before["user_name_updated_at"], before["created_at"]);
  const Json answer = server
                          .Call(kRegister,
                                {{"user_name", "after_upgrade"},
                                 {"display_name", "Upgraded"},
                                 {"avatar_hash", AnotherAvatarHash(server, player).toStdString()}},
                                &player)
                          .Result();
  EXPECT_EQ(answer["profile"]["user_name"], "after_upgrade");
}

}  // namespace
