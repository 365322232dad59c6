/*
 * Checks the streak panel on the dashboard against configurations that the faked server sends. A
 * test waits until the panel has been loaded, queues an answer with chosen points, tokens and
 * quests, has the user data manager fetch it, and reads the result from the scene. Points end up
 * in the text, tokens pick the tier and so the badge, and a quest ready to be claimed starts the
 * shine. The last test leaves the data alone and follows a tap into the streak window and back.
 */
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engagement/streak_panel/BadgeDisplay.h"
#include "engagement/streak_panel/DashboardPanelLoader.h"
#include "engagement/streak_panel/StreakPointPanelDisplay.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Find.h"
#include "framework/helpers/Formatting.h"
#include "roads/AccountRoad.h"

namespace {

/// Five tiers, 0 to 4, with the tokens each needs and its bonus.
const Json kFiveTiers = Json::array({
    {{"level", 0}, {"requiredTokens", 0}, {"rewardPercentage", 0.0}, {"tokenConsumptionRate", 1}},
    {{"level", 1}, {"requiredTokens", 3}, {"rewardPercentage", 0.05}, {"tokenConsumptionRate", 1}},
    {{"level", 2}, {"requiredTokens", 8}, {"rewardPercentage", 0.1}, {"tokenConsumptionRate", 2}},
    {{"level", 3}, {"requiredTokens", 15}, {"rewardPercentage", 0.2}, {"tokenConsumptionRate", 3}},
    {{"level", 4}, {"requiredTokens", 30}, {"rewardPercentage", 0.35}, {"tokenConsumptionRate", 4}},
});

/// The dashboard of a returning guest, who may take part in the streak programme.
class StreakPanel : public AccountRoad {
 protected:
  // Null until the loader has put the panel on the dashboard, which is why each test first waits
  // for it.
  static StreakPointPanelDisplay* Panel() {
    QQuickItem* panel = Find::Named(DashboardPanelLoader::kPanelName);
    return panel ? Find::On<StreakPointPanelDisplay>(panel) : nullptr;
  }

  // Empty both when there is no picture and when the picture or something above it is inactive, so
  // a badge that is merely hidden counts as none.
  static QString BadgeArt() {
    const QQuickItem* picture = Find::Named("Badge Picture");
    return picture && SceneObject::IsActiveInHierarchy(picture) ? picture->property("name").toString() : QString();
  }

  /// The server's configuration with the streak and quests given here, as the next fetch answers it.
  void AnswerTheNextFetchWith(int points, int tokens, const Json& quests) {
    // A real answer serves as the base, so everything but the streak and the quests stays as the
    // server would send it. This call must come before AnswerNext, or it would use up the prepared
    // answer itself.
    Json answer = app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::UserRewardConfigFunc)).Data;
    answer["streakConfig"]["streakLevels"] = kFiveTiers;
    answer["streakConfig"]["streakPoints"] = points;
    answer["streakConfig"]["streakTokens"] = tokens;
    answer["questConfig"]["quests"] = quests;
    functions.AnswerNext(UserDataManager::UserRewardConfigFunc, answer);
    // This fetch receives the prepared answer. The second that follows lets the panel take it in
    // before a test looks.
    app.Await(UserDataManager::Instance()->UpdateUserRewardConfig(true));
    app.Advance(1);
  }

  // A quest can be claimed once its progress reaches what is required and it has not been claimed
  // yet; the arguments let a test set each side of that.
  static Json Quest(const char* id, int progress, int required, bool claimed = false) {
    return {{"id", id},
            {"description", "Finish games"},
            {"claimed", claimed},
            {"progress", progress},
            {"requiredProgress", required},
            {"rewardAmount", 2},
            {"rewardType", "STREAK_TOKENS"},
            {"questType", "PLAY_ANY_GAME"}};
  }
};

TEST_F(StreakPanel, StandsAboveThePlayButtonWithThePlayersPointsAndTheBadgeOfTheirTier) {
  ASSERT_TRUE(app.WaitUntil([] { return Panel() != nullptr; }, 10));
  StreakPointPanelDisplay* panel = Panel();
  // The panel must hang in the room the dashboard keeps for it, not merely exist somewhere in the
  // scene.
  EXPECT_EQ(SceneObject::ParentOf(panel->Item()), Find::Named("Streak Panel Room"));
  const auto streak = UserDataManager::Instance()->GetUserRewardConfigCachedValue()->StreakConfig();
  EXPECT_EQ(TextOf("Streak Points"), Formatting::FormatZorvoPoints(streak->Points()));
  EXPECT_EQ(panel->panelAnimator->StateName(), "Shown") << "shown at once, without sliding";

  // 9 tokens lie between the 8 of tier 2 and the 15 of tier 3, hence the tier 2 badge. The quest
  // stands at 1 of 2, so there is nothing to claim.
  AnswerTheNextFetchWith(1250, 9, Json::array({Quest("two", 1, 2)}));
  EXPECT_EQ(TextOf("Streak Points"), "1 250");
  EXPECT_EQ(BadgeArt(), "streak/badge-tier-2");
  EXPECT_FALSE(app.Shown("Streak Panel Claim")) << "no quest can be claimed";
  app.Screenshot("streak-panel-dashboard");
}

TEST_F(StreakPanel, ShinesExactlyWhileAQuestWaitsToBeClaimed) {
  ASSERT_TRUE(app.WaitUntil([] { return Panel() != nullptr; }, 10));
  // One quest is complete at 2 of 2 and one is not at 3 of 5: a single claimable quest is enough
  // for the shine.
  AnswerTheNextFetchWith(40, 4, Json::array({Quest("two", 2, 2), Quest("five", 3, 5)}));
  EXPECT_EQ(Panel()->shineAnimator->StateName(), "Shining");
  EXPECT_TRUE(app.Shown("Streak Panel Claim"));
  app.Advance(1.2);
  app.Screenshot("streak-panel-shining");

  // The same quest is still complete but now claimed, so completion alone must not keep the panel
  // shining.
  AnswerTheNextFetchWith(40, 6, Json::array({Quest("two", 2, 2, /*claimed=*/true), Quest("five", 3, 5)}));
  EXPECT_EQ(Panel()->shineAnimator->StateName(), "Dull");
  EXPECT_FALSE(app.Shown("Streak Panel Claim"));
}

TEST_F(StreakPanel, ShowsTheBadgeOfEachTierAndNoneForTheFirst) {
  ASSERT_TRUE(app.WaitUntil([] { return Panel() != nullptr; }, 10));
  // These are the exact thresholds of the five tiers, so the loop also proves that a tier begins
  // at its number of tokens and not one above it.
  const int tokensOfTier[] = {0, 3, 8, 15, 30};
  for (int tier = 0; tier < 5; ++tier) {
    AnswerTheNextFetchWith(100 * tier, tokensOfTier[tier], Json::array());
    EXPECT_EQ(BadgeArt(), tier == 0 ? QString() : QString("streak/badge-tier-%1").arg(tier)) << tier;
    // The seat is looked up by itself, since an empty seat would still show as a socket even with
    // its picture gone.
    EXPECT_EQ(Find::Named("Streak Panel Badge Seat") != nullptr, tier > 0) << "no empty socket, at tier " << tier;
    app.Screenshot(QString("streak-panel-tier-%1").arg(tier));
  }
  // The loop climbs from no badge to the highest one; this goes from tier 4 straight back to tier
  // 0, to see a seat that was in use removed.
  AnswerTheNextFetchWith(0, 0, Json::array());
  EXPECT_EQ(Find::Named("Streak Panel Badge Seat"), nullptr) << "the socket goes again with the badge";
}

TEST_F(StreakPanel, AStreakWithoutTiersChangesNothingOnThePanel) {
  ASSERT_TRUE(app.WaitUntil([] { return Panel() != nullptr; }, 10));
  // Puts known values on the panel first: 700 points, and 8 tokens for tier 2.
  AnswerTheNextFetchWith(700, 8, Json::array());
  Json answer = app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::UserRewardConfigFunc)).Data;
  // The answer is built by hand because the helper always fills in five tiers. The points change
  // to 5 along with the empty list, so a panel that took over only part of the answer would be
  // caught.
  answer["streakConfig"]["streakLevels"] = Json::array();
  answer["streakConfig"]["streakPoints"] = 5;
  functions.AnswerNext(UserDataManager::UserRewardConfigFunc, answer);
  app.Await(UserDataManager::Instance()->UpdateUserRewardConfig(true));
  app.Advance(1);
  EXPECT_EQ(TextOf("Streak Points"), "700");
  EXPECT_EQ(BadgeArt(), "streak/badge-tier-2");
}

TEST_F(StreakPanel, ATapOpensTheStreakWindowAndItsCloseButtonLeadsBackToTheDashboard) {
  ASSERT_TRUE(app.WaitUntil([] { return Panel() != nullptr; }, 10));
  app.Advance(0.5);
  app.Tap("Streak Panel");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Close Streak Window"); }, 10));
  app.Advance(1);
  app.Screenshot("streak-window-opened");
  app.Tap("Close Streak Window");
  // Closing takes a while, so the test waits for the window to leave the scene before it looks at
  // the dashboard.
  ASSERT_TRUE(app.WaitUntil([] { return Find::Named("Streak Display Window") == nullptr; }, 5));
  EXPECT_TRUE(IsOnDashboard());
  EXPECT_TRUE(app.Shown("Streak Panel"));
}

}  // namespace
