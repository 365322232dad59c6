// The streak window against the local server: a quest that games finish is claimed in the window and its reward
// flies into its counter, the day turns over while the window is open, and a claim of quests or of streak points
// interrupted at any frame grants its reward once.
#include "engagement/quests/QuestListDisplay.h"
#include "engagement/receptacles/StreakTokenRewardReceptacle.h"
#include "engagement/streak_animation/QuestProgressAnimation.h"
#include "engine/time/Time.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "roads/RoadChecks.h"
#include "roads/StreakWindowSteps.h"
#include "support/ServerLedger.h"

using namespace StreakWindowSteps;

namespace {

using RoadChecks::IsPlaying;
using RoadChecks::TextOf;

bool PopupShowing() {
  const auto* popup = Find::OfType<QuestProgressAnimation>();
  return popup && SceneObject::IsActiveInHierarchy(popup->Item());
}

TEST(StreakWindowRoad, TwoGamesFinishAQuestWhosePopUpOpensTheWindowAndItsTokensRaiseTheTier) {
  GameDriver game;
  game.Begin({.seed = 1});
  game.WinAtOnce();
  ASSERT_TRUE(game.WaitUntil(PopupShowing, 30)) << "the first game moves the quest on";
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Not now"); }, 30)) << "the rating question after a first win";
  game.Advance(0.5);
  game.Tap("Not now");
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Keep playing"); }, 10));
  game.Advance(1);
  game.Tap("Keep playing");
  ASSERT_TRUE(game.WaitUntil(IsPlaying, 10));

  game.WinAtOnce();
  ASSERT_TRUE(game.WaitUntil(PopupShowing, 30)) << "the second game finishes the first quest";
  ASSERT_TRUE(game.WaitUntil([&] { return IsWindowReady(game); }, 30)) << "the pop-up opened the window";
  game.Advance(1.5);
  EXPECT_EQ(TextOf("Current Tier Name"), "Spark");
  EXPECT_EQ(QuestButtonText("finish-2"), "Claim");
  EXPECT_FALSE(game.Shown("Close Streak Window")) << "a claimable quest holds the player";
  EXPECT_TRUE(game.Shown("Claim All Quests"));

  TapQuest(game, "finish-2");
  auto* tokens = Find::OfType<StreakTokenRewardReceptacle>();
  ASSERT_TRUE(game.WaitUntil([&] { return tokens->PendingRewardCount() > 0; }, 10)) << "the tokens took off";
  // The copies gather over the row, then fly to the token badge.
  game.Advance(0.9);
  game.Screenshot("streak-window-claim-in-flight");
  EXPECT_TRUE(game.Shown("Close Streak Window")) << "the last claimable quest lets the player go as it is claimed";
  ASSERT_TRUE(game.WaitUntil([&] { return tokens->PendingRewardCount() == 0; }, 10));
  EXPECT_EQ(TextOf("Streak Token Total"), "2");
  ASSERT_TRUE(game.WaitUntil([] { return TextOf("Current Tier Name") == "Ember"; }, 10)) << "two tokens reach tier 1";
  EXPECT_EQ(QuestButtonText("finish-2"), "Claimed");
  game.Advance(1.5);
  game.Screenshot("streak-window-tier-risen");

  Close(game);
  EXPECT_TRUE(SceneChecker::IsInGameScene());
  // Closing asks for the configuration again, which holds the claimed tokens.
  const auto streak = [] { return UserDataManager::Instance()->GetUserRewardConfigCachedValue()->StreakConfig(); };
  ASSERT_TRUE(game.WaitUntil([&] { return streak()->Tokens() == 2; }, 10));
  EXPECT_EQ(streak()->CurrentLevel().Level(), 1);
}

class StreakWindowOnTheServer : public AccountRoad {};

TEST_F(StreakWindowOnTheServer, TheDayTurnsOverWhileTheWindowIsOpenAndItsQuestsStartAgain) {
  PlayGames(1);
  OpenFromThePanel(*this);
  const auto progressOf = [](const QString& quest) {
    for (QQuickItem* item : Find::Subtree(Find::Named("Quest Display: " + quest))) {
      if (item->property("text").toString().contains('/')) return item->property("text").toString();
    }
    return QString();
  };
  EXPECT_EQ(progressOf("finish-2"), "1/2");

  const qint64 toMidnight = Time::UtcNow().secsTo(Time::UtcNow().date().addDays(1).startOfDay(Qt::UTC));
  app.StepBy(double(toMidnight) + 1);
  const auto spinner = [] { return SceneObject::IsActiveSelf(Window()->questListDisplay->questContainerLoading); };
  ASSERT_TRUE(app.WaitUntil([&] { return progressOf("finish-2") == "0/2"; }, 20)) << "the new day's quests show";
  ASSERT_TRUE(app.WaitUntil([&] { return !spinner(); }, 5));
  EXPECT_TRUE(TextOf("Quest Reset Countdown").startsWith("New quests in 23:59"))
      << TextOf("Quest Reset Countdown").toStdString();
  // The streak points came due in the hours that passed too, which holds the player until they collect them.
  EXPECT_EQ(TextOf("Streak Collection Countdown"), "Ready to collect!");
  EXPECT_TRUE(app.Shown("Collect Streak Points To Continue"));
  app.Screenshot("streak-window-new-day");
}

/// What ends the claim: the close button, or a quest's "Play", which closes the window and starts a game.
enum class Interruption { Close, Play };

class ClaimInterrupted : public AccountRoad, public testing::WithParamInterface<std::tuple<Interruption, int>> {};

TEST_P(ClaimInterrupted, AtAnyFrameGrantsTheQuestsOnce) {
  const auto [interruption, frames] = GetParam();
  PlayGames(3);
  OpenFromThePanel(*this);
  const QString uid = app.Await(Auth::User().GetUidAsync());
  const std::int64_t before = ServerLedger(app.Profile())->BalanceOf(uid);

  app.Tap("Claim All Quests");
  app.Step(frames);
  if (interruption == Interruption::Close) {
    ASSERT_TRUE(app.Shown("Close Streak Window"));
    Close(app);
  } else {
    TapQuest(app, "finish-5");
    ASSERT_TRUE(app.WaitUntil(IsPlaying, 30)) << "the quest's game started";
  }
  app.Advance(3);

  const Json config = app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::UserRewardConfigFunc)).Data;
  EXPECT_EQ(config["streakConfig"]["streakTokens"], 2);
  EXPECT_EQ(ServerLedger(app.Profile())->BalanceOf(uid), before + 75) << "the points quest granted once";
  EXPECT_TRUE(ServerLedger(app.Profile())->IsBalanced(uid));
  EXPECT_EQ(Points(), before + 75) << "the app shows the server's balance";
}

INSTANTIATE_TEST_SUITE_P(Frames, ClaimInterrupted,
                         testing::Combine(testing::Values(Interruption::Close, Interruption::Play),
                                          testing::Values(0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Interruption::Close ? "Close" : "Play") +
                                  "After" + std::to_string(std::get<1>(info.param)) + "Frames";
                         });

class PointsClaimInterrupted : public AccountRoad, public testing::WithParamInterface<int> {};

TEST_P(PointsClaimInterrupted, ByTheMessageCentreAtAnyFrameCountsThePointsIntoTheBalanceOnce) {
  PlayGames(1);
  // The server lets an account collect its first streak points five minutes after it was made.
  app.StepBy(5 * 60 + 1);
  OpenFromThePanel(*this);
  const QString uid = app.Await(Auth::User().GetUidAsync());
  const std::int64_t before = ServerLedger(app.Profile())->BalanceOf(uid);
  const int streakPoints = TextOf("Streak Window Streak Points").toInt();
  ASSERT_GT(streakPoints, 0);

  app.Tap("Collect Streak Points To Continue");
  app.Step(GetParam());
  // The centre closes the window wherever the claim stands; the points-gift window stays and ends by itself.
  NotificationCenterManager::BecameVisible.Raise();
  ASSERT_TRUE(app.WaitUntil([] { return Window() == nullptr; }, 5));
  ASSERT_TRUE(app.WaitUntil([&] { return Points() == before + streakPoints; }, 20)) << "the app shows the new balance";
  app.Advance(12);

  EXPECT_EQ(ServerLedger(app.Profile())->BalanceOf(uid), before + streakPoints) << "redeemed once";
  EXPECT_TRUE(ServerLedger(app.Profile())->IsBalanced(uid));
  EXPECT_FALSE(app.Shown("Points Gift Window")) << "the gift window went when its count was done";
  EXPECT_TRUE(IsOnDashboard());
}

INSTANTIATE_TEST_SUITE_P(Frames, PointsClaimInterrupted, testing::Values(0, 1, 2, 4, 8, 16, 32, 64, 128),
                         [](const auto& info) { return "After" + std::to_string(info.param) + "Frames"; });

}  // namespace
