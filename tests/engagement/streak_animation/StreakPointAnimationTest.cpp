/*
 * Checks the streak point count that runs while reward coins fly, first as plain arithmetic and
 * then in a played game. A win yields a level result, the panel slides in with the old balance,
 * the flight's progress drives the count up to the new one, and the panel slides out again.
 * Further tests reload the scene in mid-flight and play a game that earns no streak points, where
 * the coin shows but the panel stays out.
 */
#include "backend/functions/CloudFunctions.h"
#include "data/models/LevelCompletedResult.h"
#include "data/user_data/UserDataManager.h"
#include "engagement/streak_animation/HoveringCoin.h"
#include "engagement/streak_animation/StreakPointAnimation.h"
#include "engagement/streak_panel/StreakPointPanelDisplay.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Find.h"
#include "framework/helpers/Formatting.h"
#include "game/GameDriver.h"
#include "game/rewards/PointsAnimation.h"
#include "game/rewards/RewardAnimation.h"
#include "support/InterceptedFunctions.h"
#include "ui/targets/StreakCoinTarget.h"
#include "ui/targets/TargetList.h"

namespace {

TEST(StreakPointAnimation, CountsFromTheBalanceBeforeTheGameToTheOneAfterAsTheCoinsFly) {
  struct Case {
    int before, after;
    float progress;
    int shown;
  };
  // The count is interpolated between the two balances and its fraction dropped: 100 + 10 * 0.33 =
  // 103.3 shows 103, and 7 * 0.99 = 6.93 shows 6. Progress beyond either end is clamped, so 1.7
  // shows 110 and -1 shows 100. A falling balance works the same way.
  const Case cases[] = {{100, 110, 0, 100},    {100, 110, 0.5F, 105}, {100, 110, 0.33F, 103}, {100, 110, 1, 110},
                        {100, 110, 1.7F, 110}, {100, 110, -1, 100},   {110, 100, 0.5F, 105},  {0, 7, 0.99F, 6}};
  for (const auto& [before, after, progress, shown] : cases) {
    EXPECT_EQ(StreakPointAnimation::PointsAt(before, after, progress), shown)
        << before << " " << after << " " << progress;
  }
}

/// A first run, which goes straight into a game, played by a guest who takes part in the streak programme.
class InGameStreakPanel : public testing::Test {
 protected:
  InGameStreakPanel() { game.Begin({.seed = 1}); }

  static StreakPointAnimation* Animation() { return StreakPointAnimation::Instance(); }
  static StreakPointPanelDisplay& Panel() { return *Animation()->streakPointPanelDisplay; }
  static QString PanelState() { return Panel().panelAnimator->StateName(); }
  static QString Shown() { return Find::Named("Streak Points")->property("text").toString(); }

  GameDriver game;
};

TEST_F(InGameStreakPanel, SlidesInAfterAGameThatEarnedStreakPointsAndCountsTheCoinsThatLandOnItsCoin) {
  ASSERT_TRUE(game.WaitUntil([] { return Animation() != nullptr; }, 10)) << "the loader brought the panel";
  EXPECT_FALSE(SceneObject::IsActiveSelf(Animation()->hoveringCoin->Item())) << "the coin hides until a flight";
  StreakCoinTarget* target = nullptr;
  ASSERT_TRUE(TargetList::GetTargetStreakCoin(target));
  EXPECT_EQ(target->Item(), Find::Named("Streak Coin Spot")) << "streak coins head for the hovering coin";

  std::vector<float> flight;
  // Declared after the vector that the callback writes to, and therefore destroyed before it.
  Lifetime listening;
  RewardAnimation::StreakPointAnimationProgress.Subscribe(listening,
                                                          [&](float progress) { flight.push_back(progress); });
  game.WinAtOnce();
  const auto result = PointsAnimation::Instance()->CurrentLevelCompletedResult();
  ASSERT_TRUE(result && result->StreakPointsAwarded() > 0);
  const int after = result->RewardConfig()->StreakConfig()->Points();
  // The result carries the balance after the game, so the one before is found by taking the award
  // off again.
  const int before = after - result->StreakPointsAwarded();

  // Either state will do, so the wait does not depend on catching the slide itself. The flight has
  // not begun yet, which is why the old balance is still expected.
  ASSERT_TRUE(game.WaitUntil([] { return PanelState() == "Sliding In" || PanelState() == "Shown"; }, 20));
  EXPECT_EQ(Shown(), Formatting::FormatZorvoPoints(before));
  ASSERT_TRUE(game.WaitUntil([] { return Animation()->hoveringCoin->IsHovering(); }, 20)) << "the flight began";
  game.Advance(0.4);
  game.Screenshot("streak-in-game-mid-flight");
  // The emptiness check must come first, because back() on an empty vector is undefined. A last
  // value of 1 or more means that the whole award has been counted.
  ASSERT_TRUE(game.WaitUntil([&] { return !flight.empty() && flight.back() >= 1; }, 20));
  EXPECT_TRUE(std::ranges::is_sorted(flight)) << "the count only goes up";
  EXPECT_EQ(Shown(), Formatting::FormatZorvoPoints(after));

  ASSERT_TRUE(game.WaitUntil([] { return PanelState() == "Hidden"; }, 20)) << "it slides out once the coin is gone";
  EXPECT_FALSE(SceneObject::IsActiveSelf(Animation()->hoveringCoin->Item()));
  EXPECT_EQ(Shown(), Formatting::FormatZorvoPoints(after));
}

TEST_F(InGameStreakPanel, LeavingTheGameWhileThePanelWaitsForItsCoinIsClean) {
  ASSERT_TRUE(game.WaitUntil([] { return Animation() != nullptr; }, 10));
  game.WinAtOnce();
  ASSERT_TRUE(game.WaitUntil([] { return Animation()->hoveringCoin->IsHovering(); }, 20));
  // The reload comes while the coin hovers, so the panel's wait for it is cut off halfway.
  game.ReloadGameScene();
  ASSERT_TRUE(game.WaitUntil([] { return Animation() != nullptr; }, 10)) << "the new scene has a panel of its own";
  // Eight seconds leave time for anything still pending from the old scene to run. The new panel
  // must stay hidden, since no game was won in its scene.
  game.Advance(8);
  EXPECT_EQ(PanelState(), "Hidden");
}

/// A game whose report the server answers with points but no streak points.
class GameWithoutStreakPoints : public testing::Test {
 protected:
  // Interception starts before the game so that it covers the game's calls too. The answer is
  // built from the server's own user reward config, with just the two awards overwritten, and then
  // waits for the next level report.
  GameWithoutStreakPoints() {
    functions.Intercept();
    game.Begin({.seed = 1});
    Json answer = game.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::UserRewardConfigFunc)).Data;
    answer["pointsAwarded"] = 100;
    answer["streakPointsAwarded"] = 0;
    functions.AnswerNext(UserDataManager::LevelCompleteFunc, answer);
  }

  // Declared before the game, so it is destroyed after it and outlasts the calls the game makes.
  InterceptedFunctions functions;
  GameDriver game;
};

TEST_F(GameWithoutStreakPoints, LeavesThePanelOutWhileTheCoinStillShowsForTheFlight) {
  ASSERT_TRUE(game.WaitUntil([] { return StreakPointAnimation::Instance() != nullptr; }, 10));
  StreakPointAnimation* animation = StreakPointAnimation::Instance();
  Animator* slide = animation->streakPointPanelDisplay->panelAnimator;
  QStringList states;
  // Serves as the connection's context object: Qt drops the connection when it is destroyed, which
  // happens before the list the lambda fills goes away.
  const QObject listener;
  // Recording each state change catches even a brief slide that polling between frames could miss.
  QObject::connect(slide, &Animator::stateChanged, &listener, [&] { states << slide->StateName(); });
  bool coinShowed = false;
  Lifetime listening;
  // The coin's visibility is sampled at the moment the flight starts, as it may be hidden again by
  // the time the test looks.
  RewardAnimation::AnimationStarted.Subscribe(
      listening, [&] { coinShowed = SceneObject::IsActiveSelf(animation->hoveringCoin->Item()); });

  game.WinAtOnce();
  bool finished = false;
  RewardAnimation::AnimationFinished.Subscribe(listening, [&] { finished = true; });
  ASSERT_TRUE(game.WaitUntil([&] { return finished; }, 30));
  game.Advance(3);
  EXPECT_TRUE(coinShowed);
  // Both checks are needed: a panel that slid in and out again would also end up as Hidden.
  EXPECT_THAT(states, testing::Not(testing::Contains(QString("Sliding In"))));
  EXPECT_EQ(slide->StateName(), "Hidden");
}

}  // namespace
