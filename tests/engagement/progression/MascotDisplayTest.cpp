/*
 * Tests the mascot's queue of reactions with its real templates, in a small scene that has a room
 * for it. Place puts a tier's mascot there, a test queues reactions, and NextClip steps the app
 * until the animator's state name changes, so the order of play is read from those names.
 */
#include "engagement/progression/MascotDisplay.h"
#include "engagement/streak_panel/StreakTemplates.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/Driver.h"

namespace {

using RewardType = IndividualQuestConfig::RewardType;

/// The mascot of a tier where the streak window's progression puts it.
class Mascot : public testing::Test {
 protected:
  Mascot() {
    app.DefineScene("mascot", R"(
      Item {
        Rectangle { anchors.fill: parent; color: Theme.felt }
        Item { objectName: "Mascot Room"; x: 110; y: 300; width: 320; height: 220 }
      })");
    app.Start("mascot");
  }

  // Null when no item was made, so that a test can assert on the result.
  MascotDisplay* Place(const QString& key) const {
    QQuickItem* mascot = Resources::Instantiate(Resources::LoadTemplate(key), Find::Named("Mascot Room"));
    return mascot ? Find::On<MascotDisplay>(mascot) : nullptr;
  }

  /// Steps until the clip changes, for at most `seconds`, and names the clip then playing.
  QString NextClip(const MascotDisplay& mascot, double seconds = 5) {
    // Time is counted in frames of a sixtieth of a second, so five seconds are about 300 steps. If
    // nothing changes in that time the old name is returned and the caller's comparison fails. The
    // same clip played twice in a row would not count as a change.
    const QString now = mascot.mascot->StateName();
    for (double waited = 0; waited < seconds && mascot.mascot->StateName() == now; waited += 1.0 / 60) app.Step();
    return mascot.mascot->StateName();
  }

  Driver app;
};

TEST_F(Mascot, QueuedReactionsPlayInTurnFromTheIdleLoopsEndAndTheIdleComesBack) {
  MascotDisplay* mascot = Place(StreakTemplates::MascotOfTier(2));
  ASSERT_TRUE(mascot);
  app.Step();
  EXPECT_EQ(mascot->mascot->StateName(), "Idle");

  mascot->QueueReactionSequence({"Jump"});
  // A second call adds to the queue and does not replace it: Jump still comes first.
  mascot->QueueReactionSequence({"Spin", "Wave"});
  app.Step(10);
  // The idle loop plays to its end before the first reaction.
  EXPECT_EQ(mascot->mascot->StateName(), "Idle");
  EXPECT_EQ(NextClip(*mascot), "Jump");
  app.Advance(0.4);
  app.Screenshot("streak-mascot-jump");
  EXPECT_EQ(NextClip(*mascot), "Spin");
  EXPECT_EQ(NextClip(*mascot), "Wave");
  EXPECT_EQ(NextClip(*mascot), "Idle");
  app.Step();
  EXPECT_FALSE(mascot->IsReacting());
  EXPECT_EQ(mascot->PendingReactionCount(), 0);
}

TEST_F(Mascot, AnswersEachKindOfRewardWithOneOfItsReactionsAndOnlyWarnsForAKindWithoutOne) {
  MascotDisplay* mascot = Place(StreakTemplates::MascotOfTier(0));
  app.Step();
  mascot->QueueReactionTo(RewardType::StreakPoints);
  EXPECT_EQ(NextClip(*mascot), "Spin");
  EXPECT_EQ(NextClip(*mascot), "Idle");

  mascot->QueueReactionTo(RewardType::StreakTokens);
  const QString tokens = NextClip(*mascot);
  // Two reactions suit this reward and either may be picked, so the test accepts both.
  EXPECT_THAT(tokens, testing::AnyOf("Jump", "Cheer"));

  // The reaction to the tokens is still playing; unless it is cleared, IsReacting would stay true
  // whatever the unknown kind did.
  mascot->ClearReactions();
  mascot->QueueReactionTo(RewardType::Unknown);
  EXPECT_FALSE(mascot->IsReacting());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), testing::Contains(testing::Truly([](const QString& line) {
                return line.contains("No mascot reaction defined for reward type Unknown");
              })));
}

TEST_F(Mascot, AHiddenMascotQueuesNothingAndHidingItDropsWhatWaits) {
  MascotDisplay* mascot = Place(StreakTemplates::MascotOfTier(4));
  app.Step();
  mascot->QueueReactionSequence({"Cheer", "Wave"});
  // Hiding must empty the queue at once, without a frame in between, and what is queued while
  // hidden is refused rather than kept for later.
  SceneObject::SetActive(mascot->Item(), false);
  EXPECT_EQ(mascot->PendingReactionCount(), 0);
  mascot->QueueReactionSequence({"Jump"});
  EXPECT_EQ(mascot->PendingReactionCount(), 0);

  SceneObject::SetActive(mascot->Item(), true);
  app.Advance(6);
  EXPECT_EQ(mascot->mascot->StateName(), "Idle");
}

TEST_F(Mascot, EveryTierHasItsBackdrop) {
  for (int tier = 0; tier < StreakTemplates::kTierCount; ++tier) {
    MascotDisplay* mascot = Place(StreakTemplates::MascotOfTier(tier));
    ASSERT_TRUE(mascot) << tier;
    app.Advance(0.5);
    app.Screenshot(QString("streak-mascot-tier-%1").arg(tier));
    // The room is cleared, with a frame for it to take effect, so that the next tier's picture
    // does not show two mascots.
    SceneObject::Destroy(mascot->Item());
    app.Step();
  }
  EXPECT_TRUE(Place(StreakTemplates::kDefaultMascot));
}

}  // namespace
