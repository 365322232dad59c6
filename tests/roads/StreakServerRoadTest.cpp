// Two games played through the app leave the server's streak and quests in its user data as the server means them.
#include "data/user_data/UserDataManager.h"
#include "engine/time/Time.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rewards/PointsAnimation.h"

namespace {

// The creation check comes first, so Instance() is not called before the animation exists.
bool IsPresenting() {
  return PointsAnimation::IsCreated() && PointsAnimation::Instance()->IsBusyPlayingAnimation();
}

bool IsPlaying() {
  return Driver::HasArrived() && SceneChecker::IsInGameScene() &&
         PlatformGameManager::GameStatus() == PlatformGameState::Playing;
}

TEST(StreakServerRoad, TwoGamesLeaveAClaimableQuestAndTheTiersShareInTheUserData) {
  GameDriver game;
  game.Begin({.seed = 1});
  game.WinAtOnce();
  // Wait for the presentation to begin before waiting for its end; otherwise the second wait could
  // pass at once, before anything had started.
  ASSERT_TRUE(game.WaitUntil(IsPresenting, 10));
  ASSERT_TRUE(game.WaitUntil([] { return !IsPresenting(); }, 20));
  game.Advance(1);
  game.Tap("Not now");
  ASSERT_TRUE(game.WaitUntil([&] { return !game.Shown("Not now"); }, 5)) << "the rating prompt after a first win";
  game.Tap("Keep playing");
  ASSERT_TRUE(game.WaitUntil(IsPlaying, 10));
  game.LoseAtOnce();

  // The last result belongs to the lost game, so the 5 points below show that a loss earns the
  // tier's share too: 5 of 100.
  const auto result = UserDataManager::Instance()->GetLastLevelCompletedResult();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->StreakPointsAwarded(), 5) << "the first tier's share of a game's 100 points";
  const auto config = UserDataManager::Instance()->GetUserRewardConfigCachedValue();
  ASSERT_TRUE(config);
  const auto& streak = *config->StreakConfig();
  ASSERT_FALSE(streak.IsEmpty());
  EXPECT_EQ(streak.CurrentLevel().Level(), 0);
  // Both games count: 5 points from the win and 5 from the loss make 10. Tokens stay at 0 because
  // the test finishes a quest but never claims it.
  EXPECT_EQ(streak.Points(), 10);
  EXPECT_EQ(streak.Tokens(), 0);
  EXPECT_FALSE(streak.CanRedeem()) << "a newcomer waits a few minutes";

  const auto& quests = *config->QuestConfig();
  EXPECT_GT(quests.NextResetTimeUtc(), Time::UtcNow());
  // The checks inside the loop run only for claimable quests, so with none they would pass
  // unnoticed. The count closes that gap and also rejects a second claimable quest.
  int claimable = 0;
  for (const auto& quest : quests.Quests()) {
    if (quest->CanBeClaimed()) {
      ++claimable;
      EXPECT_EQ(quest->QuestId(), "finish-2");
      EXPECT_EQ(quest->Reward(), IndividualQuestConfig::RewardType::StreakTokens);
    }
  }
  EXPECT_EQ(claimable, 1) << "a first quest after two games";
}

}  // namespace
