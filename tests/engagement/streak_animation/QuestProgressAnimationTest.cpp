/*
 * Wins two games in a row and follows the quest pop-up through its animator states, from showing
 * to disappearing. The first win leaves the quest at 1/2 and the streak window closed; the second
 * completes it and opens the window. Both games belong to one test because the second count builds
 * on the first.
 */
#include "engagement/streak_animation/QuestProgressAnimation.h"
#include "engagement/streak_animation/StreakPointAnimationLoader.h"
#include "engagement/streak_window/StreakWindow.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"

namespace {

/// A first run's game, whose quests are those of the local server: two games finish the first.
class QuestPopUp : public testing::Test {
 protected:
  // GoogleTest's fatal assertions cannot be used in a constructor, so a pop-up that never arrives
  // is recorded with EXPECT.
  QuestPopUp() {
    game.Begin({.seed = 1});
    EXPECT_TRUE(game.WaitUntil([] { return Popup() != nullptr; }, 10)) << "the loader brought the pop-up";
  }

  // The instance is checked first, so polling while there is no manager answers false.
  static bool IsPlaying() {
    return PlatformGameManager::Instance() && PlatformGameManager::GameStatus() == PlatformGameState::Playing;
  }

  /// Hidden between games.
  static QuestProgressAnimation* Popup() { return Find::OfType<QuestProgressAnimation>(Find::Inactive::Include); }
  static bool IsShowing() { return SceneObject::IsActiveInHierarchy(Popup()->Item()); }
  static QString State() { return Popup()->ownAnimator->StateName(); }

  /// Wins a game and waits for the pop-up to show and to go.
  void WinAndWatch(const QString& screenshot) {
    game.WinAtOnce();
    ASSERT_TRUE(game.WaitUntil(IsShowing, 30)) << "the pop-up showed";
    ASSERT_TRUE(game.WaitUntil([] { return State() == "Shown"; }, 10));
    game.Advance(0.6);
    game.Screenshot(screenshot);
    ASSERT_TRUE(game.WaitUntil([] { return State() == "Disappear"; }, 20));
    // The wait above ends as soon as the Disappear state is entered, so the pop-up gets another
    // second before the caller goes on.
    game.Advance(1);
  }

  static bool WindowOpen() { return Find::OfType<StreakWindow>() != nullptr; }

  GameDriver game;
};

TEST_F(QuestPopUp, AGameMovesTheNearestQuestOnAndTheOneThatCompletesItOpensTheStreakWindow) {
  WinAndWatch("streak-quest-progress");
  EXPECT_EQ(Find::Named("Quest Progress Text")->property("text"), "1/2");
  EXPECT_FALSE(WindowOpen()) << "an unfinished quest only shows its progress";
  game.Tap("Not now");
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Keep playing"); }, 10))
      << "the game's end comes after the question";
  game.Advance(1);
  game.Tap("Keep playing");
  // The next win may only come once the new game is being played, since WinAndWatch wins at once.
  ASSERT_TRUE(game.WaitUntil(IsPlaying, 10));
  WinAndWatch("streak-quest-complete");
  EXPECT_EQ(Find::Named("Quest Progress Text")->property("text"), "2/2");
  ASSERT_TRUE(game.WaitUntil(WindowOpen, 10)) << "the player is sent to claim";
  EXPECT_TRUE(game.WaitUntil([&] { return game.Shown("Claim"); }, 10));
}

}  // namespace
