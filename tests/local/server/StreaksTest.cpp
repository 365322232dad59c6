// The streak programme and the quests of the local server: progress by games and by a page's visit, claims and
// redemptions that grant once, the day's reset with its consumption of tokens, and the settings that it refuses.
#include <gmock/gmock.h>

#include <QUrl>

#include <algorithm>

#include "local/server/Ledger.h"
#include "local/server/ServerHarness.h"
#include "local/server/SqliteDatabase.h"

using namespace testing;

namespace {

constexpr qint64 kMinuteMs = 60'000;
constexpr qint64 kDayMs = kMinuteMs * 60 * 24;
// Moving the clock on by this much brings fresh party power, which Play relies on.
constexpr qint64 kRewardPeriodMs = 10 * kMinuteMs;
/// The harness's clock starts at noon.
constexpr qint64 kToMidnightMs = kDayMs / 2;

/// Sessions that outlive the days that the tests move through.
Json Lasting(Json settings = Json::object()) {
  // Sixty days in seconds. The guest's ID token is never refreshed in these tests, so it must
  // outlast the clock's whole way in any one of them. The longest is the test of days away, whose
  // cases add up to 1 + 3 + 1 + 40 + 2 + 5 + 2 = 54 days; new cases there have to keep the sum
  // below 60.
  settings["idTokenLifetimeSeconds"] = 60 * 24 * 60 * 60;
  return settings;
}

// Gives each test a new server and a new guest. The helpers ask the server again on every call and
// keep nothing, so two reads around a step show what that step changed.
struct Streaks : Test {
  Json Config() { return server.Call("zorvosdk-userRewardConfig", Json::object(), &guest).Result(); }
  Json Quest(const std::string& id) {
    // Kept in a named value because the loop walks a part of it. Before C++23, looping over a part
    // of Config()'s temporary would leave the loop with a dangling reference.
    const Json config = Config();
    for (const Json& quest : config["questConfig"]["quests"]) {
      if (quest["id"] == id) return quest;
    }
    // An unknown id gives a null Json.
    return {};
  }
  Json Streak() { return Config()["streakConfig"]; }
  // Reads the result, so it suits calls that the server answers with a status. An error such as
  // the one for a questId of 7 is read through server.Call and ErrorStatus instead.
  Json Claim(const Json& questId) {
    return server.Call("zorvosdk-questComplete", {{"questId", questId}}, &guest).Result();
  }
  Json Redeem() { return server.Call("zorvosdk-redeemStreakPoints", Json::object(), &guest).Result(); }

  /// Games that all earn points: a new reward period before each one that the period's party power lacks.
  void Play(int games) {
    // This may move the clock by ten minutes before a game. The longest run here is 8 games, so at
    // most 80 of the 720 minutes from noon to midnight go by and the day stays the same.
    for (int i = 0; i < games; ++i) {
      if (Config()["partyPower"] == 0) server.AdvanceClock(kRewardPeriodMs);
      server.PlayGames(guest, 1);
    }
  }

  void VisitTheTips() {
    // Only the path and query of the link are used, and Get adds the address of the server in use.
    // The query keeps its percent-encoding, so it goes back as the server issued it.
    const QUrl link(QString::fromStdString(Quest("read-tips")["url"].get<std::string>()));
    const auto page = server.Get(link.path() + "?" + link.query(QUrl::FullyEncoded));
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.text.toStdString(), HasSubstr("Solitaire tips of the day"));
    EXPECT_THAT(page.text.toStdString(), HasSubstr("today's quest for this page is done"));
  }

  /// Sets the streak as the database holds it, between two runs of the server.
  void SetStreak(std::int64_t tokens, std::int64_t keptDays) {
    Config();
    // The server must not run while its database is changed from outside. The SqliteDatabase is a
    // temporary that ends with its statement, so the file is closed again before Start.
    server.Stop();
    SqliteDatabase(server.Folder() + "/server.sqlite3")
        .Execute("UPDATE players SET streak_tokens = ?, streak_kept_days = ? WHERE uid = ?",
                 {tokens, keptDays, guest.uid});
    server.Start();
  }

  // Declared before the guest, whose initialiser signs in on this server.
  ServerHarness server{{}, Lasting()};
  ServerHarness::Session guest = server.NewGuest();
};

TEST_F(Streaks, GamesAdvanceTheDaysQuestsAndANewcomerClaimsTheFirstAfterTwoGames) {
  EXPECT_EQ(Quest("finish-2")["progress"], 0);
  Play(1);
  EXPECT_EQ(Quest("finish-2")["progress"], 1);
  EXPECT_EQ(Claim("finish-2")["status"], "NOT_ENOUGH_PLAYS");

  Play(1);
  const Json quest = Quest("finish-2");
  EXPECT_EQ(quest["progress"], 2);
  EXPECT_EQ(quest["requiredProgress"], 2);
  EXPECT_EQ(quest["questType"], "PLAY_ANY_GAME");
  // One game counts towards every quest that asks for games, so the two games that fill finish-2
  // show in finish-5 as well.
  EXPECT_EQ(Quest("finish-5")["progress"], 2);

  const Json claim = Claim("finish-2");
  EXPECT_EQ(claim["status"], "CLAIM");
  EXPECT_EQ(claim["rewardType"], "STREAK_TOKENS");
  EXPECT_EQ(claim["rewardAmount"], 2);
  EXPECT_EQ(claim["totalTokens"], 2);
  EXPECT_EQ(claim["maxed"], false);
  EXPECT_EQ(claim["maxRewardItemsInSequence"], 10);
  EXPECT_EQ(Quest("finish-2")["claimed"], true);
  EXPECT_EQ(Streak()["streakTokens"], 2) << "the first tier above the start";

  EXPECT_EQ(Claim("finish-2")["status"], "ALREADY_CLAIMED");
  EXPECT_EQ(Streak()["streakTokens"], 2) << "a second claim grants nothing";
  EXPECT_EQ(Claim("finish-100")["status"], "INVALID_QUEST_ID");
  // A missing questId is answered like an unknown one, with a status, whereas one of the wrong
  // type is an error.
  EXPECT_EQ(server.Call("zorvosdk-questComplete", Json::object(), &guest).Result()["status"], "INVALID_QUEST_ID");
  EXPECT_EQ(server.Call("zorvosdk-questComplete", {{"questId", 7}}, &guest).ErrorStatus(), "INVALID_ARGUMENT");
}

TEST_F(Streaks, EachKindOfRewardGoesToItsCounterOnce) {
  // Five games complete the three quests by games and the visit completes the fourth, so each
  // claim below can succeed. The balances are read after that, as the baseline.
  Play(5);
  VisitTheTips();
  const std::int64_t points = Config()["zorvoPoints"];
  const std::int64_t streakPoints = Streak()["streakPoints"];
  struct Case {
    const char* quest;
    std::int64_t points, streakPoints, tokens;
  };
  // The points and streak points are running totals above the baseline, not single grants:
  // finish-3 adds 75 points, finish-5 adds 40 streak points, and both stay in the later rows. The
  // tokens are absolute. The read-tips row repeats the one before it because its reward is a kept
  // day, which none of these counters show.
  for (const Case& reward : {Case{"finish-2", 0, 0, 2}, Case{"finish-3", 75, 0, 2}, Case{"finish-5", 75, 40, 2},
                             Case{"read-tips", 75, 40, 2}}) {
    for (int twice = 0; twice < 2; ++twice) {
      const Json claim = Claim(reward.quest);
      EXPECT_EQ(claim["status"], twice ? "ALREADY_CLAIMED" : "CLAIM") << reward.quest;
      const Json config = Config();
      EXPECT_EQ(config["zorvoPoints"], points + reward.points) << reward.quest;
      EXPECT_EQ(config["streakConfig"]["streakPoints"], streakPoints + reward.streakPoints) << reward.quest;
      EXPECT_EQ(config["streakConfig"]["streakTokens"], reward.tokens) << reward.quest;
    }
  }
  SqliteDatabase database(server.Folder() + "/server.sqlite3");
  EXPECT_TRUE(Ledger(database).IsBalanced(guest.uid));

  // The kept day waives the next day's consumption: tier 1 would take a token.
  server.AdvanceClock(kToMidnightMs);
  EXPECT_EQ(Streak()["streakTokens"], 2);
  // The one kept day was spent at the first midnight, so the second takes tier 1's token: 2 - 1 =
  // 1.
  server.AdvanceClock(kDayMs);
  EXPECT_EQ(Streak()["streakTokens"], 1);
}

TEST_F(Streaks, AVisitCountsOnlyThroughThePlayersLinkOfTheDay) {
  const QUrl link(QString::fromStdString(Quest("read-tips")["url"].get<std::string>()));
  EXPECT_EQ(link.scheme(), "http");
  EXPECT_EQ(Quest("read-tips")["questType"], "LAUNCH_URL");
  EXPECT_EQ(Claim("read-tips")["status"], "NOT_ENOUGH_PLAYS");
  const QString path = link.path();
  QString forged = link.query(QUrl::FullyEncoded);
  // Changes only the last four characters, so the link keeps its length and its player.
  forged.replace(forged.size() - 4, 4, "0000");
  const ServerHarness::Session other = server.NewGuest("device-2");
  QString theirs = link.query(QUrl::FullyEncoded);
  // Names a real player in a link that was issued for the guest, so the rest of the query no
  // longer fits the uid.
  theirs.replace(guest.uid, other.uid);
  for (const QString& query : {forged, theirs, QString("player=") + guest.uid}) {
    const auto page = server.Get(path + "?" + query);
    EXPECT_EQ(page.status, 200) << "the page is public";
    EXPECT_THAT(page.text.toStdString(), HasSubstr("This link is not today's")) << query.toStdString();
    EXPECT_EQ(Quest("read-tips")["progress"], 0) << query.toStdString();
  }
  // finish-2 is a real quest, but it is counted by games and has no page to visit.
  EXPECT_EQ(server.Get("/quests/finish-2/visit?" + link.query()).status, 404);

  // From noon this lands exactly on midnight, the first moment of the new day, and the old link
  // has already stopped counting. VisitTheTips asks for the quest again and so gets the new day's
  // link.
  server.AdvanceClock(kToMidnightMs);
  server.Get(path + "?" + link.query(QUrl::FullyEncoded));
  EXPECT_EQ(Quest("read-tips")["progress"], 0) << "yesterday's link";
  VisitTheTips();
  EXPECT_EQ(Quest("read-tips")["progress"], 1);
  EXPECT_EQ(Claim("read-tips")["status"], "CLAIM");
}

TEST_F(Streaks, APlayerWithClaimsAndVisitsCanStillBeDeleted) {
  Play(2);
  Claim("finish-2");
  VisitTheTips();
  EXPECT_EQ(server.Call("deleteAccount", Json::object(), &guest).Result()["action"], "accountDeleted");
  SqliteDatabase database(server.Folder() + "/server.sqlite3");
  // Counts the whole table without naming a uid, which works because the deleted guest is the only
  // player here.
  for (const char* table : {"quest_claims", "quest_visits"}) {
    EXPECT_EQ(database.QueryNumber((std::string("SELECT COUNT(*) FROM ") + table).c_str()), 0) << table;
  }
}

TEST_F(Streaks, StreakPointsAreRedeemedOnceWhenTheirTimeHasCome) {
  Play(2);
  const Json streak = Streak();
  EXPECT_EQ(streak["streakPoints"], 10) << "tier 0 puts 5 % of each game's 100 points by";
  EXPECT_EQ(streak["streakPointsRedeemableAt"], "2026-03-02T12:05:00.000Z") << "five minutes after joining";
  // A refusal still reports the current balance: two games at 100 points each, with nothing added.
  EXPECT_EQ(Redeem(), Json({{"status", "TOO_SOON"}, {"redeemedStreakPoints", 0}, {"updatedZorvoPoints", 200}}));

  // The clock now stands exactly at the redeemable time, which already counts as due. The 10
  // streak points raise 200 to 210, and the next time is set a day after this redemption.
  server.AdvanceClock(5 * kMinuteMs);
  EXPECT_EQ(Redeem(), Json({{"status", "REDEEMED"}, {"redeemedStreakPoints", 10}, {"updatedZorvoPoints", 210}}));
  const Json after = Config();
  EXPECT_EQ(after["zorvoPoints"], 210);
  EXPECT_EQ(after["streakConfig"]["streakPoints"], 0);
  EXPECT_EQ(after["streakConfig"]["streakPointsRedeemableAt"], "2026-03-03T12:05:00.000Z") << "a day later";
  EXPECT_EQ(Redeem()["status"], "TOO_SOON");

  // Now the time has come but no streak points are left, so the refusal changes from TOO_SOON to
  // the one about the minimum.
  server.AdvanceClock(kDayMs);
  EXPECT_EQ(Redeem()["status"], "BELOW_MINIMUM_POINTS");
  EXPECT_EQ(Config()["zorvoPoints"], 210);
  SqliteDatabase database(server.Folder() + "/server.sqlite3");
  EXPECT_TRUE(Ledger(database).IsBalanced(guest.uid));
  // The redemption is a single ledger entry of 10, so the refused attempts around it have left
  // none.
  EXPECT_EQ(database.QueryNumber("SELECT points FROM ledger WHERE uid = ? AND entry = 'streak_points'", {guest.uid}),
            10);
}

TEST_F(Streaks, SimultaneousClaimsGrantOnce) {
  Play(2);
  // Makes the redemption due, so that both groups of four calls compete for something that can be
  // granted.
  server.AdvanceClock(5 * kMinuteMs);
  const auto claims = server.CallTogether("zorvosdk-questComplete", {{"questId", "finish-2"}}, guest, 4);
  const auto redemptions = server.CallTogether("zorvosdk-redeemStreakPoints", Json::object(), guest, 4);
  const auto count = [](const std::vector<ServerHarness::Reply>& replies, const char* status) {
    return std::ranges::count_if(replies, [&](const auto& reply) { return reply.Result()["status"] == status; });
  };
  // Which of the four calls wins is not fixed, so the statuses are counted and not compared by
  // position. The balances below show that the grants happened once too.
  EXPECT_EQ(count(claims, "CLAIM"), 1);
  EXPECT_EQ(count(claims, "ALREADY_CLAIMED"), 3);
  EXPECT_EQ(count(redemptions, "REDEEMED"), 1);
  EXPECT_EQ(count(redemptions, "TOO_SOON"), 3);
  EXPECT_EQ(Streak()["streakTokens"], 2);
  EXPECT_EQ(Config()["zorvoPoints"], 210);
}

TEST_F(Streaks, ADayOfPlayRaisesTheTierAndEachResetConsumesTheTiersTokens) {
  Play(8);
  Claim("finish-2");
  // 2 tokens from finish-2 and 4 from finish-8 make 6.
  EXPECT_EQ(Claim("finish-8")["totalTokens"], 6) << "tier 2";
  EXPECT_EQ(server.PlayGames(guest, 1)["streakPointsAwarded"], 15) << "tier 2 puts 15 % by";

  // Past midnight by as much as Play moved the clock, so one reset has taken place. It takes 2 of
  // the 6 tokens at tier 2's rate, and the 4 left are tier 1, which is why the next game puts 10 %
  // by.
  server.AdvanceClock(kToMidnightMs);
  const Json config = Config();
  EXPECT_EQ(config["streakConfig"]["streakTokens"], 4) << "tier 2 consumes 2 a day";
  for (const Json& quest : config["questConfig"]["quests"]) {
    EXPECT_EQ(quest["progress"], 0) << quest["id"];
    EXPECT_EQ(quest["claimed"], false) << quest["id"];
  }
  EXPECT_EQ(server.PlayGames(guest, 1)["streakPointsAwarded"], 10) << "tier 1";
}

TEST_F(Streaks, DaysAwayConsumeAtTheRateOfTheTierHeldEachDay) {
  struct Case {
    std::int64_t tokens, keptDays, days, left;
  };
  // Each day is charged at the tier held on that day: 6 tokens over three days go 6, 4, 3, 2, as
  // tier 2 takes 2 and tier 1 takes 1. A single token is below tier 1, where nothing is taken, so
  // 40 days bring 20 tokens down to 1 and not to 0. With 2 tokens and one kept day, the first of
  // two days is free and the second takes 1.
  for (const Case& away : {Case{6, 0, 1, 4}, Case{6, 0, 3, 2}, Case{20, 0, 1, 16}, Case{20, 0, 40, 1}, Case{2, 1, 2, 1},
                           Case{1, 0, 5, 1}, Case{0, 3, 2, 0}}) {
    SetStreak(away.tokens, away.keptDays);
    // All the days pass in one leap without a request between them, so the next request has to
    // account for every one.
    server.AdvanceClock(away.days * kDayMs);
    EXPECT_EQ(Streak()["streakTokens"], away.left)
        << away.tokens << " tokens, " << away.keptDays << " kept days, " << away.days << " days";
  }
}

TEST_F(Streaks, TheTokensStopAtTheTopTier) {
  Play(8);
  // The games are played first, so both quests can be claimed. With 18 tokens, finish-8's reward
  // of 4 is cut to the 2 that still fit below the top tier's 20, and finish-2 then finds no room
  // at all.
  SetStreak(18, 0);
  const Json claim = Claim("finish-8");
  EXPECT_EQ(claim["rewardAmount"], 2);
  EXPECT_EQ(claim["totalTokens"], 20);
  EXPECT_EQ(claim["maxed"], true);
  EXPECT_EQ(Claim("finish-2")["rewardAmount"], 0) << "nothing above the top";
}

TEST_F(Streaks, TheResetTimerIsTheTimeLeftInTheDay) {
  // The steps bring the clock to noon, to 1 ms before midnight, to midnight, to 1 ms before the
  // next one, to that midnight, and to 7 ms past the midnight three days later. The timer must not
  // show 0 at any of them.
  for (const qint64 step : {qint64(0), kToMidnightMs - 1, qint64(1), kDayMs - 1, qint64(1), 3 * kDayMs + 7}) {
    server.AdvanceClock(step);
    const std::int64_t timer = Config()["questConfig"]["resetTimerMs"];
    EXPECT_THAT(timer, AllOf(Gt(0), Le(kDayMs))) << "after " << step;
  }
  // The clock stood 7 ms past a midnight, so this reaches the next one exactly. The step back of 1
  // ms then lands on the last moment of the day before.
  server.AdvanceClock(kDayMs - 7);
  EXPECT_EQ(Config()["questConfig"]["resetTimerMs"], kDayMs) << "at midnight the whole day is left";
  server.AdvanceClock(-1);
  EXPECT_EQ(Config()["questConfig"]["resetTimerMs"], 1);
}

TEST(StreakUpgrade, ADatabaseFromBeforeTheDaysKeepsTheStreakAndTheRoundsGames) {
  ServerHarness server;
  const auto guest = server.NewGuest();
  server.PlayGames(guest, 2);
  server.Stop();
  {
    // The scope closes the database before the server opens it again.
    SqliteDatabase database(server.Folder() + "/server.sqlite3");
    // Turns the current schema back into version 8 by hand. The user_version has to go back too,
    // as it is what marks the file as old, and the streak values differ from those that two games
    // earn, so a recalculation would show.
    database.ExecuteScript(
        "DROP TABLE quest_claims; DROP TABLE quest_visits; ALTER TABLE players DROP COLUMN streak_day; "
        "ALTER TABLE players DROP COLUMN streak_kept_days; ALTER TABLE players DROP COLUMN streak_redeemable_at; "
        "ALTER TABLE players DROP COLUMN quest_day; "
        "ALTER TABLE players ADD COLUMN quest_round INTEGER NOT NULL DEFAULT -1; "
        "UPDATE players SET streak_tokens = 7, streak_points = 33, quest_round = 0; PRAGMA user_version = 8;");
  }
  server.Start();
  const Json config = server.Call("zorvosdk-userRewardConfig", Json::object(), &guest).Result();
  EXPECT_EQ(config["zorvoPoints"], 200);
  EXPECT_EQ(config["streakConfig"]["streakTokens"], 7);
  EXPECT_EQ(config["streakConfig"]["streakPoints"], 33);
  // The first quest in the list is finish-2, so the carried 2 games fill it, and the claim below
  // must succeed without another game.
  EXPECT_EQ(config["questConfig"]["quests"][0]["progress"], 2) << "the round's games count towards the day";
  EXPECT_EQ(server.Call("zorvosdk-questComplete", {{"questId", "finish-2"}}, &guest).Result()["status"], "CLAIM");
}

TEST(StreakSettings, ValuesThatTheClientCouldNotCountWithStopTheStart) {
  const Json tier0 = {{"level", 0}, {"requiredTokens", 0}, {"rewardPercentage", 0.05}, {"tokenConsumptionRate", 0}};
  // Pairs the valid tier 0 with a second tier, so only the second can be what stops the start.
  const auto tiers = [&](Json second) { return Json{{"streak", {{"levels", Json::array({tier0, second})}}}}; };
  const auto quest = [](Json patch) {
    // A valid quest that each case spoils in one place. merge_patch follows JSON merge patch,
    // where a null removes the member: the case with games set to nullptr leaves a quest without
    // games and gives it an unknown page.
    Json quest = {{"id", "q"}, {"description", "Q"}, {"games", 1}, {"rewardAmount", 1}, {"rewardType", "KEEP_STREAK"}};
    quest.merge_patch(patch);
    return Json{{"quests", {{"list", Json::array({quest})}}}};
  };
  const auto tier1 = [](Json patch) {
    Json tier = {{"level", 1}, {"requiredTokens", 3}, {"rewardPercentage", 0.1}, {"tokenConsumptionRate", 1}};
    tier.merge_patch(patch);
    return tier;
  };
  // Each message is matched as a part of the full text, so it must name the setting or the rule
  // that was broken. The upper limit of 10080 minutes is 7 × 24 × 60, one week.
  const std::vector<std::pair<Json, const char*>> cases{
      {{{"streak", {{"dayMinutes", 0}}}}, "streak/dayMinutes must be from 1 to 10080"},
      {{{"streak", {{"dayMinutes", std::int64_t(1) << 50}}}}, "streak/dayMinutes must be from 1 to 10080"},
      {{{"streak", {{"redeemIntervalDays", 0}}}}, "streak/redeemIntervalDays must be from 1"},
      {{{"streak", {{"redeemWaitMinutes", -1}}}}, "streak/redeemWaitMinutes must be from 0"},
      {{{"streak", {{"levels", Json::array({tier0})}}}}, "the last tier must require more than 0 tokens"},
      {{{"streak", {{"levels", Json::array()}}}}, "streak/levels must be a list of tiers"},
      {tiers(tier1({{"level", 2}})), "numbered 0, 1, 2"},
      {tiers(tier1({{"requiredTokens", 0}})), "each further tier more"},
      {tiers(tier1({{"tokenConsumptionRate", -1}})), "the counts from 0 to a billion"},
      {tiers(tier1({{"rewardPercentage", -0.5}})), "rewardPercentage must be a share"},
      {quest({{"games", 0}}), "either games, from 1"},
      {quest({{"games", std::int64_t(1) << 40}}), "either games, from 1 to a billion"},
      {quest({{"rewardAmount", 0}}), "a rewardAmount from 1"},
      {quest({{"rewardType", "GOLD"}}), "rewardType is PLAYER_POINTS"},
      {quest({{"id", "Q 1"}}), "lower-case letters"},
      {quest({{"games", nullptr}, {"page", "nowhere"}}), "a quest's page is one that the server serves"},
      {{{"quests", {{"maxRewardItemsInSequence", 0}}}}, "maxRewardItemsInSequence must be from 1"},
  };
  for (const auto& [patch, message] : cases) {
    try {
      // The harness starts its server in the constructor, so the next line is reached only if the
      // settings were accepted.
      ServerHarness server({}, patch);
      ADD_FAILURE() << "the server started with " << patch.dump();
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(message)) << patch.dump();
    }
  }
  // The empty patch leaves the quest valid, so only the repeated id can stop the start.
  Json twice = quest(Json::object());
  twice["quests"]["list"].push_back(twice["quests"]["list"][0]);
  EXPECT_THROW(ServerHarness({}, twice), std::runtime_error) << "two quests of one id";
}

}  // namespace
