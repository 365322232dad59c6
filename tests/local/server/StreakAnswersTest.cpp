// The client's own parsers read the server's streak and quest answers as the server means them.
#include <gmock/gmock.h>

#include "backend/auth/UserSnapshot.h"
#include "backend/functions/CallableResult.h"
#include "data/models/LevelCompletedResult.h"
#include "data/models/UserRewardConfig.h"
#include "engine/time/Time.h"
#include "local/server/ServerHarness.h"
#include "messaging/links/OpenableUrl.h"
#include "support/Driver.h"

using namespace testing;

namespace {

using Reward = IndividualQuestConfig::RewardType;
using Kind = IndividualQuestConfig::QuestType;

TEST(StreakAnswers, TwoGamesReadAsAClaimableQuestAndATierZeroStreak) {
  // The Driver is made before the harness, whose constructor creates a QCoreApplication of its own
  // if it finds none.
  Driver app;
  ServerHarness server;
  const auto guest = server.NewGuest();
  server.PlayGames(guest, 1);
  // The second game is played inside this expression, so the answer parsed here is the one after
  // two games in all.
  const auto level =
      LevelCompletedResult::From(Auth::UserSnapshot::Guest(), CallableResult{server.PlayGames(guest, 1)});
  // This is the share of the last game alone, 5 % of its 100 points; the streak's total below is
  // 10 after two games.
  EXPECT_EQ(level->StreakPointsAwarded(), 5);

  const auto config = level->RewardConfig();
  const auto& streak = *config->StreakConfig();
  ASSERT_EQ(streak.Levels().size(), 5U);
  EXPECT_EQ(streak.Levels().back().RequiredTokens(), 20);
  EXPECT_EQ(streak.CurrentLevel().Level(), 0);
  EXPECT_EQ(streak.Points(), 10);
  EXPECT_EQ(streak.RedeemIntervalDays(), 1);
  // The server's clock stands still at its start time, so the moment five minutes after joining is
  // still exactly five minutes ahead. An exact match needs Time::UtcNow() to follow the server
  // instead of the machine.
  EXPECT_EQ(streak.NextRedeemableTimeUtc(), Time::UtcNow().addSecs(qint64{5} * 60))
      << "the app's clock is the server's";
  EXPECT_FALSE(streak.CanRedeem());

  const auto& quests = *config->QuestConfig();
  EXPECT_GT(quests.NextResetTimeUtc(), Time::UtcNow());
  EXPECT_LE(quests.NextResetTimeUtc(), Time::UtcNow().addDays(1));
  std::map<QString, std::shared_ptr<IndividualQuestConfig>> byId;
  // Keyed by id, so two quests with one id would shrink the map and fail the size check. That
  // check also guards the lookups below, since operator[] adds a null pointer for an unknown id.
  for (const auto& quest : quests.Quests()) byId[quest->QuestId().value_or("")] = quest;
  ASSERT_EQ(byId.size(), 5U);
  EXPECT_TRUE(byId["finish-2"]->CanBeClaimed());
  EXPECT_EQ(byId["finish-2"]->Reward(), Reward::StreakTokens);
  // Two games fill finish-2 but leave finish-3 one short, so it stays open.
  EXPECT_FALSE(byId["finish-3"]->CanBeClaimed());
  EXPECT_TRUE(byId["finish-3"]->WillEnterGame());
  EXPECT_EQ(byId["finish-3"]->Reward(), Reward::PlayerPoints);
  EXPECT_EQ(byId["finish-5"]->Reward(), Reward::StreakPoints);
  EXPECT_EQ(byId["read-tips"]->Reward(), Reward::KeepStreak);
  EXPECT_EQ(byId["read-tips"]->Type(), Kind::LaunchUrl);
  EXPECT_TRUE(OpenableUrl::IsOpenable(QUrl(byId["read-tips"]->TypeSpecificParameters().Url.value_or(""))))
      << "the app opens the quest's page";
}

}  // namespace
