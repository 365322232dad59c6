/*
 * Checks the streak theme as the started app hands it out: five levels, 0 to 4, with their titles,
 * template keys, heading texts and panel colours. Levels outside that range get the default tier,
 * and the console errors they cause are compared as an exact list, so the good lookups come first
 * and must log nothing.
 */
#include "engagement/streaks/StreakTheme.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

TEST(StreakTheme, GivesFiveTiersByLevelAndTheDefaultForAnyOtherWithAnErrorEachTime) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  const StreakTheme* theme = StreakTheme::Retrieve();
  ASSERT_NE(theme, nullptr);
  ASSERT_EQ(theme->TierCount(), 5);
  QStringList titles;
  for (int level = 0; level < 5; ++level) {
    titles << theme->GetTierTitle(level);
    EXPECT_EQ(theme->GetTier(level).badgeTemplate.RuntimeKey(), QString("streak/badges/tier-%1").arg(level));
    EXPECT_EQ(theme->GetTier(level).backgroundTemplate.RuntimeKey(), QString("streak/mascots/tier-%1").arg(level));
    EXPECT_FALSE(theme->GetProgressionHeadingText(level).isEmpty());
    EXPECT_TRUE(theme->GetBonusPanelTheme(level).borderColor.isValid());
  }
  EXPECT_THAT(titles, ElementsAre("Spark", "Ember", "Flame", "Blaze", "Inferno"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), IsEmpty());

  EXPECT_EQ(theme->GetTierTitle(5), "Streak");
  EXPECT_EQ(theme->GetTier(-1).badgeTemplate.RuntimeKey(), "streak/badges/default");
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre("Invalid tier '5'! Using default", "Invalid tier '-1'! Using default"));
  // The text holds a placeholder that is known only at run time, hence fmt::runtime; the 15 goes
  // in and gives "15-day".
  EXPECT_EQ(Format(fmt::runtime(theme->CollectionIntervalText().toStdString()), 15),
            "Collect your streak points once every 15-day period");
  EXPECT_EQ(theme->RewardReceptacleRef().RuntimeKey(), "streak/rewards/receptacle");
  EXPECT_EQ(theme->DailyConsumptionItemRef().RuntimeKey(), "streak/rewards/daily-consumption");
}

}  // namespace
