/*
 * Exercises a loader that keeps one quest reward item in its container, and the clones such an
 * item sends towards another loader. Loading the same type again updates the amount on the
 * existing item, while another type replaces it. A clone starts at the item's position, but is a
 * child of the receptacle and reports the end of its move by a signal. The last test covers the
 * tier effects, of which an index outside the list is clamped and logged.
 */
#include "engagement/quests/QuestRewardDisplay.h"
#include "engagement/streak_loaders/RewardLoader.h"
#include "engagement/streaks/StreakTheme.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using RewardType = IndividualQuestConfig::RewardType;
using Context = QuestRewardDisplay::DisplayContext;

namespace {

/// A frame with a placeholder in it, as the editor leaves one, and a receptacle to fly into.
class RewardItems : public Test {
 protected:
  RewardItems() {
    app.Start(Driver::kEmptyScene);
    frame = app.Instantiate(R"(
      Item {
        objectName: "Frame"; x: 40; y: 300; width: 80; height: 80
        RewardLoader { objectName: "Loader" }
        Item { objectName: "Placeholder"; SceneObject.tag: "Placeholder" }
      })");
    loader = Find::On<RewardLoader>(frame);
    loader->questRewardContainer = frame;
    // Stands outside the frame, so it survives when a test destroys the frame with its loader.
    receptacle = app.Instantiate(R"(Item { objectName: "Receptacle"; x: 400; y: 80; RewardLoader {} })");
  }

  // Returns a plain pointer, so a test that expects the item to go away wraps it in a QPointer.
  QuestRewardDisplay* Load(RewardType type, int amount, Context context = Context::Unclaimed) {
    return app.Await(loader->SetupAsync(context, type, amount)).data();
  }

  // The active flag is looked at before the text, because a hidden text may still hold an earlier
  // number.
  static QString AmountOf(const QuestRewardDisplay* item) {
    return SceneObject::IsActiveSelf(item->rewardAmountText) ? item->rewardAmountText->property("text").toString()
                                                             : "hidden";
  }

  Driver app;
  QPointer<QQuickItem> frame;
  QPointer<RewardLoader> loader;
  QPointer<QQuickItem> receptacle;
};

TEST_F(RewardItems, ARewardTypeKeepsItsItemAndAnotherTypeReplacesIt) {
  const QPointer<QuestRewardDisplay> tokens = Load(RewardType::StreakTokens, 5);
  ASSERT_TRUE(tokens);
  EXPECT_EQ(AmountOf(tokens), "5");
  EXPECT_EQ(tokens->Item()->property("art"), "streak/token");
  app.Step();
  EXPECT_EQ(Find::Named("Placeholder"), nullptr) << "the first real item takes the placeholder's place";

  EXPECT_EQ(Load(RewardType::StreakTokens, 7), tokens);
  EXPECT_EQ(AmountOf(tokens), "7");
  EXPECT_EQ(Load(RewardType::StreakTokens, 0), tokens);
  EXPECT_EQ(AmountOf(tokens), "hidden") << "no amount is shown for nothing";

  const QPointer<QuestRewardDisplay> points = Load(RewardType::PlayerPoints, 50, Context::Claimed);
  // The replaced item is checked after a step, as it need not be gone when the load returns.
  app.Step();
  EXPECT_FALSE(tokens);
  ASSERT_TRUE(points);
  EXPECT_EQ(points->Item()->property("art"), "dashboard/coin");
  EXPECT_EQ(points->Context(), Context::Claimed);
  EXPECT_EQ(Find::AllOfType<QuestRewardDisplay>().size(), 1);
}

TEST_F(RewardItems, EachRewardTypeHasItsTemplateAndAnUnknownOneShowsTokens) {
  const std::pair<RewardType, const char*> cases[] = {{RewardType::PlayerPoints, "dashboard/coin"},
                                                      {RewardType::StreakPoints, "rewards/streak-coin"},
                                                      {RewardType::StreakTokens, "streak/token"},
                                                      {RewardType::KeepStreak, "streak/keep-streak"},
                                                      {RewardType::Unknown, "streak/token"}};
  // One loader serves all rows, and each row asks for a type other than the one before. The
  // keep-streak item stands between the two token rows, so Unknown has to bring the token art
  // itself and cannot pass on a leftover.
  for (const auto& [type, art] : cases) {
    EXPECT_EQ(Load(type, 3)->Item()->property("art"), art) << static_cast<int>(type);
  }
  // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a type with no name is what this refuses.
  EXPECT_THAT([&] { StreakTheme::Retrieve()->GetQuestRewardTemplateRef(static_cast<RewardType>(9)); },
              Fails<ArgumentOutOfRangeError>("rewardType"));
}

TEST_F(RewardItems, ALoaderThatGoesTakesItsItemAlongWhereverItLies) {
  // The item now lies outside the frame, so destroying the frame does not remove it as a child. It
  // goes only because the loader, which does sit in the frame, takes it along.
  loader->questRewardContainer = receptacle;
  ASSERT_TRUE(Load(RewardType::KeepStreak, 1));
  SceneObject::Destroy(frame);
  app.Step(2);
  EXPECT_TRUE(receptacle);
  EXPECT_TRUE(Find::AllOfType<QuestRewardDisplay>(Find::Inactive::Include).isEmpty());
}

TEST_F(RewardItems, AClonePreparedToMoveFliesFromTheItemUnderTheReceptacle) {
  QuestRewardDisplay* item = Load(RewardType::StreakPoints, 1, Context::Claimed);
  EXPECT_EQ(AmountOf(item), "1") << "a framed reward of 1 shows its amount";
  QStringList heard;
  const QuestCompleteResult result{.RewardAmount = 30, .TotalTokens = 4, .Reward = RewardType::StreakPoints};

  QList<QPointer<QuestRewardDisplay>> clones;
  // The two flyers share out the reward of 30: one carries 1 and the other the remaining 29.
  for (const int value : {1, 29}) {
    auto* receptacleComponent = Find::On<RewardLoader>(receptacle);
    clones << item->CloneAndPrepareToMove(receptacleComponent, result, value, 2);
    // Connected for both clones, but only the first completes its move below, so a single "end" is
    // expected.
    QObject::connect(clones.last(), &QuestRewardDisplay::onEndCollection, [&] { heard << "end"; });
  }
  for (const QPointer<QuestRewardDisplay>& clone : clones) {
    ASSERT_TRUE(clone);
    EXPECT_EQ(SceneObject::ParentOf(clone->Item()), receptacle);
    EXPECT_EQ(clone->Context(), Context::Moving);
    // Positions are rounded to whole points, so a small floating-point difference from the change
    // of parent does not fail the check.
    EXPECT_EQ(SceneObject::WorldPosition(clone->Item()).toPoint(), SceneObject::WorldPosition(item->Item()).toPoint());
    EXPECT_TRUE(Find::Named(QuestRewardDisplay::kMovingCloneName));
  }
  // The amount 1 is treated by context: the claimed item in the frame showed it, the moving clone
  // hides it.
  EXPECT_EQ(AmountOf(clones[0]), "hidden") << "a flyer worth 1 shows no amount";
  EXPECT_EQ(AmountOf(clones[1]), "29");
  clones[0]->SetMoveComplete();
  EXPECT_THAT(heard, ElementsAre("end"));

  // The receptacle destroys its flyers; the item then lets go of the last one's handle, which is gone already.
  for (const auto& clone : clones) clone->Kill();
  app.Step();
  SceneObject::Destroy(frame);
  app.Step(2);
  EXPECT_TRUE(Find::AllOfType<QuestRewardDisplay>().isEmpty());
}

TEST_F(RewardItems, ATierEffectOutsideTheListIsClampedWithAnError) {
  QuestRewardDisplay* item = Load(RewardType::StreakTokens, 2);
  // Finds the lowest active effect, or -1 when none is on. Going from 3 to 4 therefore also shows
  // that effect 3 was switched off, as it would have been found first.
  const auto shownTier = [&] {
    for (int tier = 0; tier < item->activeTierEffects.size(); ++tier) {
      if (SceneObject::IsActiveSelf(item->activeTierEffects[tier])) return tier;
    }
    return -1;
  };
  EXPECT_EQ(shownTier(), -1);
  item->EnableTierEffect(3);
  EXPECT_EQ(shownTier(), 3);
  // The list ends at index 4, so 7 becomes 4, and -2 below becomes 0.
  item->EnableTierEffect(7);
  EXPECT_EQ(shownTier(), 4);
  item->EnableTierEffect(-2);
  EXPECT_EQ(shownTier(), 0);
  // Exactly two errors in this order: the valid tier 3 logged nothing.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("Invalid tier 7 for "), HasText("Invalid tier -2 for ")));
}

}  // namespace
