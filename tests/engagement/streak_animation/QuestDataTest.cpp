/*
 * Runs two static functions over tables of cases: the choice of the quest whose progress is shown,
 * made from the quest lists before and after, and the reached share of a quest's required
 * progress. Each row's name or numbers go into its checks, so a failure names its row.
 */
#include <gmock/gmock.h>

#include "engagement/streak_animation/QuestData.h"
#include "engagement/streak_animation/QuestProgressAnimation.h"

namespace {

using Quest = QuestData::Quest;
using Reward = IndividualQuestConfig::RewardType;

Quest Made(const char* id, int progress, int required, bool claimed = false) {
  return IndividualQuestConfig::Create(id, progress, required, "Finish games", claimed, Reward::StreakTokens, 2,
                                       IndividualQuestConfig::QuestType::PlayAnyGame);
}

struct Choice {
  const char* name;
  bool reset;
  std::vector<Quest> before, after;
  /// Empty when none is chosen.
  QString chosen;
  int from = 0, to = 0;
};

TEST(QuestData, ChoosesTheUnclaimedQuestThatMovedNearestToDoneThenTheLargerOne) {
  // In the first row B has 0 left and A has 2, so B wins. In the second both have 2 left (4 - 2
  // and 8 - 6), and the larger quest B breaks the tie.
  const Choice choices[] = {
      {"nearest to done", false, {Made("A", 2, 5), Made("B", 4, 5)}, {Made("A", 3, 5), Made("B", 5, 5)}, "B", 4, 5},
      {"equal remaining, larger first",
       false,
       {Made("A", 1, 4), Made("B", 5, 8)},
       {Made("A", 2, 4), Made("B", 6, 8)},
       "B",
       5,
       6},
      {"new in the list counts from nothing", false, {}, {Made("N", 2, 4)}, "N", 0, 2},
      {"after a reset from nothing", true, {Made("A", 4, 5)}, {Made("A", 1, 5)}, "A", 0, 1},
      {"never a claimed one", false, {Made("A", 1, 2)}, {Made("A", 2, 2, true)}, ""},
      {"no change", false, {Made("A", 1, 2)}, {Made("A", 1, 2)}, ""},
      {"compared with itself", false, {Made("A", 1, 2)}, {}, ""},
  };
  for (const Choice& choice : choices) {
    // An empty after list in a row that expects no quest stands for the before list itself, so
    // both arguments are then the same object.
    const std::vector<Quest>& after = choice.after.empty() && choice.chosen.isEmpty() ? choice.before : choice.after;
    QuestData found = QuestData::Invalid();
    const bool any = QuestData::FindProgressedQuest(choice.reset, after, choice.before, found);
    EXPECT_EQ(any, !choice.chosen.isEmpty()) << choice.name;
    EXPECT_EQ(found.IsValid(), any) << choice.name;
    if (!any) continue;
    EXPECT_EQ(found.NewState()->QuestId(), choice.chosen) << choice.name;
    EXPECT_EQ(found.PreviousProgress(), choice.from) << choice.name;
    EXPECT_EQ(found.NewProgress(), choice.to) << choice.name;
  }
}

TEST(QuestProgressAnimation, ShowsAShareOfTheRequiredProgressEvenWhenTheServerAsksForNothing) {
  // Progress outside the range is clamped to 0 or 1. A requirement of zero or less counts as done:
  // clamping 3 / -1 alone would give 0, not 1.
  const std::tuple<int, int, double> cases[] = {{0, 5, 0},  {4, 5, 0.8}, {5, 5, 1}, {7, 5, 1},
                                                {-2, 5, 0}, {0, 0, 1},   {3, -1, 1}};
  for (const auto& [progress, required, share] : cases) {
    EXPECT_DOUBLE_EQ(QuestProgressAnimation::Fraction(progress, required), share) << progress << "/" << required;
  }
}

}  // namespace
