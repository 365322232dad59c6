/*
 * Checks how a token count becomes a bar fill, badge positions and a highlighted tier, first
 * through the static scale functions and then through a small QML scene. Streak() builds the
 * configuration, and the fixture's scene supplies a display, a token receptacle and a badge
 * container 600 wide. With a top tier of 600 tokens, one token is one unit of width, so expected
 * positions read as token counts. Tests await SetupAsync before they read slots, bar or text, and
 * claims then go through CollectReward while the clock is driven by hand. The last test feeds the
 * same configuration to the information window.
 */
#include "data/models/StreakConfig.h"
#include "engagement/progression/ProgressionDisplay.h"
#include "engagement/progression/StreakInfoWindow.h"
#include "engagement/quests/QuestRewardDisplay.h"
#include "engagement/receptacles/StreakTokenRewardReceptacle.h"
#include "engagement/streak_loaders/BadgeLoader.h"
#include "engagement/streak_loaders/RewardLoader.h"
#include "engagement/streak_panel/BadgeDisplay.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/widgets/DelayedProgressBar.h"

using namespace testing;

namespace {

/// Tiers needing 0, 100, 300 and 600 tokens, each taking a token more each day.
std::shared_ptr<const StreakConfig> Streak(int tokens, const std::vector<int>& required = {0, 100, 300, 600}) {
  // The position in the required list is the tier's level, so a test changes the number of tiers
  // just by passing another list. The last entry is the top that fills the bar.
  Json levels = Json::array();
  for (size_t tier = 0; tier < required.size(); ++tier) {
    // Tier 2 of the default list, for example, needs 300 tokens, gives 0.10 and consumes 3 tokens.
    // Tests that look for a consumption rate count on this tier + 1.
    levels.push_back({{"level", tier},
                      {"requiredTokens", required[tier]},
                      {"rewardPercentage", 0.05 * double(tier)},
                      {"tokenConsumptionRate", tier + 1}});
  }
  return StreakConfig::From(Json{{"streakConfig",
                                  {{"streakLevels", levels},
                                   {"streakPointsRedeemableAt", "2026-03-09T00:00:00Z"},
                                   {"streakPoints", 40},
                                   {"streakTokens", tokens},
                                   {"redeemIntervalDays", 7}}}});
}

TEST(ProgressionScale, TheBarAndTheBadgesShareOneScaleThatServerValuesCannotBreak) {
  struct Case {
    int tokens;
    int top;
    double progress;
  };
  // Tokens outside the range are clamped: 900 of 600 fills the bar and -5 leaves it empty. A top
  // of zero or less offers no usable ratio, so 0 of 0 and 3 of -10 count as full, while -20 of -10
  // counts as empty.
  for (const auto& [tokens, top, progress] : {Case{150, 600, 0.25}, Case{0, 600, 0}, Case{900, 600, 1},
                                              Case{-5, 600, 0}, Case{0, 0, 1}, Case{3, -10, 1}, Case{-20, -10, 0}}) {
    EXPECT_EQ(ProgressionDisplay::ProgressOf(tokens, top), progress) << tokens << " of " << top;
  }
  // The centre is the tier's share of the top times the width: 300 / 600 * 600 = 300. Unusable
  // widths, zero or NaN, must give 0. NaN compares unequal to everything, so a NaN that leaked
  // through would fail these checks.
  EXPECT_EQ(ProgressionDisplay::BadgeCentreOf(300, 600, 600), 300);
  EXPECT_EQ(ProgressionDisplay::BadgeCentreOf(300, 600, 0), 0) << "a container of no width";
  EXPECT_EQ(ProgressionDisplay::BadgeCentreOf(300, 600, qQNaN()), 0);
  EXPECT_EQ(ProgressionDisplay::BadgeCentreOf(100, 0, 600), 600) << "a last tier needing nothing";
}

/// The progression of a streak window, without its mascot's art mattering.
class Progression : public Test {
 protected:
  Progression() {
    app.Start(Driver::kEmptyScene);
    // The badge container's width of 600 matches the default top tier, and the slot template is 40
    // wide, so a badge centred on 100 has its slot at x = 80. Changing either width changes the
    // positions the tests expect.
    root = app.Instantiate(R"(
      SortingCanvas {
        width: 540; height: 400
        Text { id: heading; objectName: "Heading" }
        Item { id: badges; objectName: "Badges"; x: 0; y: 100; width: 600; height: 60 }
        Item { id: mascot; objectName: "Mascot"; x: 200; y: 200; width: 140; height: 140 }
        Item { id: tokenBadge; x: 10; y: 300; width: 60; height: 60
          Text { id: tokenTotal; objectName: "Token Total" }
          RewardLoader { id: tokenLoader; questRewardContainer: tokenBadge }
          StreakTokenRewardReceptacle { tokenRewardDestination: tokenBadge; tokenTotalText: tokenTotal
                                        rewardLoader: tokenLoader }
        }
        FilledImage { id: delta; width: 200; height: 20 }
        FilledImage { id: current; width: 200; height: 20 }
        DelayedProgressBar { id: bar; deltaFill: delta; currentFill: current }
        ProgressionDisplay {
          progressBar: bar; progressionHeaderText: heading; progressionBadgeContainer: badges
          mascotContainer: mascot;
          badgeLoaderTemplate: Component { Item { id: slot; width: 40; height: 40; BadgeLoader { badgeContainer: slot } } }
        }
      })");
    display = Find::InChildren<ProgressionDisplay>(root);
    // The receptacle is not bound in the QML above, so it is assigned here, before a test calls
    // SetupAsync.
    display->streakTokenRewardReceptacle = Find::InChildren<StreakTokenRewardReceptacle>(root);
  }

  // Reads the container's children afresh on each call, because another SetupAsync may replace
  // them. The index of a slot is the index of its tier.
  QList<QQuickItem*> Slots() const { return SceneObject::ChildrenOf(Find::AtPath(root, "Badges")); }

  Driver app;
  QPointer<QQuickItem> root;
  QPointer<ProgressionDisplay> display;
};

TEST_F(Progression, BadgesSitAtTheirTokensAndTheTierOfTheTokensIsHighlighted) {
  app.Await(display->SetupAsync(Streak(150)));
  ASSERT_EQ(Slots().size(), 4);
  QList<double> centres;
  // Compares centres and not left edges: the slot of tier 0 has its centre at 0 and so starts at x
  // = -20, half outside the container.
  for (QQuickItem* slot : Slots()) centres << slot->x() + slot->width() / 2;
  EXPECT_THAT(centres, ElementsAre(0, 100, 300, 600));
  // Inactive items are included because the badge of tier 0 is hidden and would otherwise not be
  // found.
  const auto badge = [&](int tier) { return Find::InChildren<BadgeDisplay>(Slots()[tier], Find::Inactive::Include); };
  EXPECT_FALSE(SceneObject::IsActiveSelf(badge(0)->Item())) << "a tier that needs nothing has no badge to show";
  EXPECT_EQ(badge(1)->Item()->objectName(), "badge.1");
  // 150 tokens lie between the 100 of tier 1 and the 300 of tier 2, so tier 1 is the one held.
  EXPECT_TRUE(badge(1)->IsHighlighted());
  EXPECT_FALSE(badge(2)->IsHighlighted());
  EXPECT_EQ(Find::Named("Token Total")->property("text"), "150");
  // The bar takes time to arrive, so the test waits for the value. Exact comparison works here
  // because 150 / 600 = 0.25 has an exact binary form.
  ASSERT_TRUE(app.WaitUntil([&] { return display->progressBar->Progress() == 0.25; }, 5));
  EXPECT_EQ(SceneObject::ChildrenOf(Find::AtPath(root, "Mascot")).size(), 1);

  // A second setup of the same display must replace the first. 600 tokens against a new top of 100
  // clamp the bar to 1, and a frame passes before the slots are counted.
  app.Await(display->SetupAsync(Streak(600, {0, 100})));
  app.Step();
  EXPECT_EQ(Slots().size(), 2) << "loaders of tiers that are gone go too";
  EXPECT_EQ(display->progressBar->Progress(), 1);
}

TEST_F(Progression, ATierThatNeedsNothingAtTheTopAndAContainerWithoutWidthPlaceNoBadgeOutside) {
  // The width is taken away before setup, so both the container and the top tier are zero while
  // positions are worked out. A plain division would give 0 / 0, which is NaN.
  Find::AtPath(root, "Badges")->setWidth(0);
  app.Await(display->SetupAsync(Streak(0, {0, 0})));
  for (QQuickItem* slot : Slots()) {
    EXPECT_FALSE(qIsNaN(slot->x()));
    EXPECT_EQ(slot->x() + slot->width() / 2, 0);
  }
  // With a top of 0 the bar is full even for 0 tokens, the same rule as in the scale test.
  EXPECT_EQ(display->progressBar->Progress(), 1);
}

TEST_F(Progression, TokensInFlightOnlyCountUntilTheLastLandsAndThenRaiseTheTier) {
  app.Await(display->SetupAsync(Streak(90)));
  // Makes a claimed token reward in a row of its own. KeepLocal keeps the row's x and y when it
  // moves under the scene root, and the loader needs its container before SetupAsync fills it.
  const auto claimed = [&](int amount) {
    auto* row = app.Instantiate("Item { x: 40; y: 350; width: 60; height: 60; RewardLoader {} }");
    SceneObject::SetParent(row, root, SceneObject::Placement::KeepLocal);
    auto* loader = Find::On<RewardLoader>(row);
    loader->questRewardContainer = row;
    return app.Await(loader->SetupAsync(QuestRewardDisplay::DisplayContext::Claimed,
                                        IndividualQuestConfig::RewardType::StreakTokens, amount));
  };
  using RewardType = IndividualQuestConfig::RewardType;
  // Both claims are handed over before a frame runs, so they are in flight together. 90 + 1 = 91
  // and 91 + 20 = 111 are the totals they carry.
  display->CollectReward(claimed(1), {.RewardAmount = 1, .TotalTokens = 91, .Reward = RewardType::StreakTokens});
  display->CollectReward(claimed(20), {.RewardAmount = 20, .TotalTokens = 111, .Reward = RewardType::StreakTokens});
  ASSERT_TRUE(app.WaitUntil([&] { return Find::Named("Token Total")->property("text") == "91"; }, 3))
      << "the first to land shows its own total";
  // The text already says 91, but the bar still stands at 90 / 600 = 0.15, because one reward is
  // still on its way.
  EXPECT_EQ(display->progressBar->Progress(), 0.15);
  // After the last landing the bar moves to 111 / 600 = 0.185, and 111 passes the 100 that tier 1
  // needs.
  ASSERT_TRUE(app.WaitUntil([&] { return display->progressBar->Progress() == 111.0 / 600; }, 5));
  EXPECT_EQ(Find::Named("Token Total")->property("text"), "111");
  const auto* tier1 = Find::InChildren<BadgeDisplay>(Slots()[1], Find::Inactive::Include);
  EXPECT_TRUE(tier1->IsHighlighted()) << "the tokens reached the next tier";

  // Clearing first makes sure the line found below comes from this claim. The display takes token
  // rewards, so PlayerPoints is refused with a message.
  app.ClearConsole();
  display->CollectReward(claimed(5), {.RewardAmount = 5, .TotalTokens = 111, .Reward = RewardType::PlayerPoints});
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("PlayerPoints is not valid")));
}

TEST_F(Progression, ADeveloperMayLookAtATierOutsideProductionOnly) {
  app.Await(display->SetupAsync(Streak(350)));
  EXPECT_THAT([&] { display->TestTier(1); }, Fails<InvalidOperationError>("can't test tiers in production"));
  // The refusal must come before anything is changed, so the total still shows the real 350.
  EXPECT_EQ(Find::Named("Token Total")->property("text"), "350");
}

TEST_F(Progression, TheInfoWindowListsEveryTierWithTheRules) {
  auto* window = app.Instantiate(R"(
    Item {
      Text { id: missed; objectName: "Missed" }
      Text { id: interval; objectName: "Interval" }
      Column { id: rows; objectName: "Rows" }
      StreakInfoWindow {
        tierListContainer: rows; missedDayText: missed; collectIntervalHeaderText: interval
        tierInfoDisplayTemplate: Component {
          Item { id: row; width: 200; height: 40
            Text { id: title; objectName: "Tier Title" }
            BadgeLoader { id: badge; badgeContainer: row }
            TierInfoDisplay { tierTitleText: title; badgeLoader: badge }
          }
        }
      }
    })");
  // 350 tokens hold tier 2, whose consumption rate is 2 + 1 = 3. That is the 3 sought in the
  // missed-day text, and the 7 in the interval text is redeemIntervalDays.
  Find::InChildren<StreakInfoWindow>(window)->Setup(Streak(350));
  app.Step(3);
  QStringList titles;
  for (QQuickItem* row : SceneObject::ChildrenOf(Find::AtPath(window, "Rows"))) {
    titles << Find::AtPath(row, "Tier Title")->property("text").toString();
  }
  EXPECT_EQ(titles.size(), 4);
  EXPECT_FALSE(titles.contains(QString()));
  EXPECT_THAT(Find::AtPath(window, "Missed")->property("text").toString(), HasText("3"));
  EXPECT_THAT(Find::AtPath(window, "Interval")->property("text").toString(), HasText("7"));
}

}  // namespace
