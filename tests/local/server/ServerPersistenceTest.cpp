/*
 * Checks what outlives a server and what keeps one from starting. A harness server and a separate
 * server process take turns on one data folder, and a guest's refresh token and points have to
 * carry over; each is stopped before the next starts. The other tests cover bad arguments, a bad
 * settings file, and the remote config endpoint with its limit on fetches.
 */
#include <gmock/gmock.h>

#include <QFileInfo>
#include <QProcess>

#include "local/server/ServerHarness.h"
#include "local/server/ServerProgram.h"

using namespace testing;

namespace {

constexpr QFile::Permissions kOthers =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Replaces only the ID token. The refresh token stays the same, so one session can be refreshed
// again after each change of server.
ServerHarness::Session Refreshed(ServerHarness& server, ServerHarness::Session session) {
  const auto refreshed = server.Post("/auth/refresh", Json{{"refreshToken", session.refreshToken}});
  EXPECT_EQ(refreshed.status, 200) << refreshed.body.dump();
  EXPECT_EQ(refreshed.body["user"].value("uid", QString()), session.uid);
  session.idToken = refreshed.body.value("idToken", QString());
  return session;
}

// The fallback of -1 keeps a missing field apart from a true balance of 0.
qint64 Points(ServerHarness& server, const ServerHarness::Session& session) {
  return server.Call("zorvosdk-userRewardConfig", Json::object(), &session).Result().value("zorvoPoints", -1);
}

TEST(ServerPersistence, AccountsAndPointsOutliveTheServerAlsoAsAProgramOfItsOwn) {
  ServerHarness server;
  const auto guest = server.NewGuest();
  server.PlayGames(guest, 2);
  server.Stop();
  for (const QString& path : {server.Folder(), server.Folder() + "/signing.key"}) {
    EXPECT_FALSE(QFileInfo(path).permissions() & kOthers) << path.toStdString() << " is for its owner only";
  }

  {
    // The scope ends the process before the harness starts its own server on the folder again. Two
    // games made 200 points before it, and the one played in it makes 300.
    const ServerProgram program(server.Folder());
    server.UseServerAt(program.Url());
    const auto again = Refreshed(server, guest);
    EXPECT_EQ(Points(server, again), 200);
    server.PlayGames(again, 1);
  }

  // An empty URL turns Url() back to the harness's own thread, which Start has to create before
  // the next request.
  server.UseServerAt({});
  server.Start();
  EXPECT_EQ(Points(server, Refreshed(server, guest)), 300);
}

TEST(ServerPersistence, TheProgramRefusesBadArguments) {
  // The first list lacks --data and the second has a port that is not a number; both must end in
  // the usage text.
  for (const QStringList& arguments :
       {QStringList{"--port", "80"}, QStringList{"--data", "/tmp/x", "--port", "many"}}) {
    QProcess program;
    program.start(ZORVO_SERVER_PROGRAM, arguments);
    ASSERT_TRUE(program.waitForFinished(ServerProgram::kLongestStartMs));
    EXPECT_EQ(program.exitCode(), EXIT_FAILURE) << arguments.join(' ').toStdString();
    EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr("--data DIR"));
  }
}

TEST(ServerPersistence, ABrokenSettingsFileStopsTheStartAndSaysWhy) {
  try {
    ServerHarness server({}, {{"economy", {{"pointsPerGame", "many"}}}});
    ADD_FAILURE() << "the server started";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("economy/pointsPerGame must be a whole number"));
  }
}

TEST(RemoteConfigEndpoint, ServesTextsAndAGroupForEachPlayerAndThrottles) {
  ServerHarness server({}, {{"remoteConfigFetchesPerMinute", 2}});
  const auto anonymous = server.Post("/remoteConfig/fetch", Json::object());
  ASSERT_EQ(anonymous.status, 200) << anonymous.body.dump();
  for (const char* key : {"enable_game_cheats", "enable_referrals", "opinion_survey_enabled"}) {
    EXPECT_EQ(anonymous.body["entries"][key], "true") << key;
  }

  std::set<std::string> groups;
  // The guests fetch twice each with a limit of 2 and the clock standing still, so every player
  // must have a count of their own. The group must be the same in both fetches.
  for (int i = 0; i < 12; ++i) {
    const auto guest = server.NewGuest(QString("phone-%1").arg(i));
    const auto first = server.Post("/remoteConfig/fetch", Json::object(), guest.idToken).body["entries"];
    const auto second = server.Post("/remoteConfig/fetch", Json::object(), guest.idToken).body["entries"];
    EXPECT_EQ(first["ab_first_session"], second["ab_first_session"]);
    groups.insert(first["ab_first_session"].get<std::string>());
  }
  EXPECT_THAT(groups, UnorderedElementsAre("a", "b"));

  // The fetch without a token at the top was the first of this minute and this is the second, so
  // the next one is refused. The guests' 24 fetches in between do not count towards it.
  server.Post("/remoteConfig/fetch", Json::object());
  const auto throttled = server.Post("/remoteConfig/fetch", Json::object());
  EXPECT_EQ(throttled.status, 429);
  EXPECT_THAT(throttled.body["error"]["retryAfterSeconds"].get<int>(), AllOf(Gt(0), Le(60)));
  server.AdvanceClock(60'000);
  EXPECT_EQ(server.Post("/remoteConfig/fetch", Json::object()).status, 200);
}

}  // namespace
