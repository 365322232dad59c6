/*
 * Checks the rounding of a badge's bonus, the texts it shows and how its highlight drives its
 * animator. The fixture starts a scene with a row of named places, and each test instantiates
 * badge templates into them. Badges keep their own highlight flag beside the animator's state, and
 * several tests pull the two apart on purpose to show which one decides. The flag changes within
 * the call, while the animator's state is read only after frames have passed.
 */
#include "data/models/Decimal.h"
#include "engagement/streak_panel/BadgeDisplay.h"
#include "engagement/streak_panel/StreakTemplates.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/Driver.h"

namespace {

TEST(BadgeDisplay, ShowsTheBonusAsAWholePercentWithHalvesGoingToTheEvenNeighbour) {
  // Halves go to the even neighbour: 0.125 is 12.5 percent and gives 12, 0.135 is 13.5 and gives
  // 14. Anything else rounds to the nearest, so 0.0149 gives 1. The fractions are text because a
  // binary double cannot hold most of them exactly, and a half would no longer be one.
  const std::pair<const char*, int> cases[] = {{"0.125", 12}, {"0.135", 14}, {"0.145", 14}, {"0.155", 16},
                                               {"0.25", 25},  {"0", 0},      {"1", 100},    {"0.5", 50},
                                               {"0.0149", 1}, {"2.255", 226}};
  for (const auto& [fraction, percent] : cases) {
    EXPECT_EQ(BadgeDisplay::BonusPercent(Decimal::Parse(fraction)), percent) << fraction;
  }
}

/// The tiers' badges side by side on the felt, each in a place of the panel's size.
class Badges : public testing::Test {
 protected:
  // The places are named "Place 0" to "Place 5". The first test fills one for each tier and one
  // more for the default badge, so the row must hold at least kTierCount + 1 of them.
  Badges() {
    app.DefineScene("badges", R"(
      Item {
        Rectangle { anchors.fill: parent; color: Theme.felt }
        Row {
          x: 20; y: 200; spacing: 28
          Repeater { model: 6; Item { objectName: "Place " + index; width: 64; height: 64 } }
        }
      })");
    app.Start("badges");
  }

  // Gives null when the template yields no item or its root carries no BadgeDisplay, so a caller
  // can assert on it.
  BadgeDisplay* Place(const QString& key, int place) const {
    QQuickItem* badge =
        Resources::Instantiate(Resources::LoadTemplate(key), Find::Named(QString("Place %1").arg(place)));
    return badge ? Find::On<BadgeDisplay>(badge) : nullptr;
  }

  // The name must belong to an item below the badge; the result of the search is used unchecked.
  static QString Text(const BadgeDisplay* badge, const char* name) {
    return badge->Item()->findChild<QQuickItem*>(name)->property("text").toString();
  }

  Driver app;
};

TEST_F(Badges, EachTierHasABadgeWithItsBonusAndTheTokensItNeeds) {
  std::vector<BadgeDisplay*> badges;
  badges.reserve(StreakTemplates::kTierCount + 1);
  for (int tier = 0; tier < StreakTemplates::kTierCount; ++tier)
    badges.push_back(Place(StreakTemplates::BadgeOfTier(tier), tier));
  badges.push_back(Place(StreakTemplates::kDefaultBadge, StreakTemplates::kTierCount));
  for (size_t i = 0; i < badges.size(); ++i) {
    ASSERT_TRUE(badges[i]) << i;
    // The bonus is i * 5 with two decimals: badge 3 gets 0.15 and shows "15", with 300 tokens.
    // Only badge 2 is set up highlighted.
    badges[i]->Setup(i == 2, Decimal(static_cast<qint64>(i) * 5, 2), true, static_cast<int>(i) * 100);
  }
  app.Advance(2);
  EXPECT_EQ(Text(badges[3], "Badge Bonus"), "15");
  EXPECT_EQ(Text(badges[3], "Badge Required Tokens"), "300");
  EXPECT_TRUE(badges[2]->IsHighlighted());
  EXPECT_EQ(badges[2]->animator->StateName(), "Lit");
  EXPECT_EQ(badges[1]->animator->StateName(), "Idle");
  app.Screenshot("streak-badges");

  badges[4]->showRewardPercentage = false;
  // Two different switches hide the texts: the field turns off the bonus and its percent sign
  // although the bonus is 0.25, and the third argument turns off the tokens.
  badges[4]->Setup(false, Decimal(25, 2), false, 0);
  EXPECT_FALSE(SceneObject::IsActiveSelf(badges[4]->rewardPercentageText));
  EXPECT_FALSE(SceneObject::IsActiveSelf(badges[4]->percentageText));
  EXPECT_FALSE(SceneObject::IsActiveSelf(badges[4]->requiredTokensText));
}

TEST_F(Badges, AFlashDropsTheHighlightAtOnceAndSettlesUnlit) {
  BadgeDisplay* badge = Place(StreakTemplates::BadgeOfTier(4), 0);
  badge->SetHighlighted(true, true);
  app.Step(2);
  EXPECT_EQ(badge->animator->StateName(), "Lit");

  badge->Flash();
  // Read before any frame has passed: the flag falls within the call, and the animator follows on
  // the next step.
  EXPECT_FALSE(badge->IsHighlighted());
  app.Step();
  EXPECT_EQ(badge->animator->StateName(), "Flash");
  app.Screenshot("streak-badge-flash");
  app.Advance(1.5);
  EXPECT_EQ(badge->animator->StateName(), "Idle");
}

TEST_F(Badges, AskingForTheHighlightItHasLeavesTheAnimatorAlone) {
  BadgeDisplay* badge = Place(StreakTemplates::BadgeOfTier(1), 0);
  badge->SetHighlighted(true, false);
  app.Step();
  // Someone else has turned it off meanwhile: the badge, still highlighted to itself, does not repeat the request.
  badge->animator->SetBool(BadgeDisplay::kActive, false);
  // The badge's own flag is still true, so this request changes nothing. Were it passed on, the
  // animator would go back to its lit state and the last check would fail.
  badge->SetHighlighted(true, true);
  app.Advance(1);
  EXPECT_EQ(badge->animator->StateName(), "Idle");
}

TEST_F(Badges, AHiddenBadgeRemembersItsHighlightWithoutTellingTheAnimator) {
  BadgeDisplay* badge = Place(StreakTemplates::BadgeOfTier(0), 0);
  SceneObject::SetActive(badge->Item(), false);
  badge->SetHighlighted(true, false);
  EXPECT_TRUE(badge->IsHighlighted());
  // Showing the badge again does not replay the highlight it took while hidden: its flag is true,
  // yet the animator stays idle.
  SceneObject::SetActive(badge->Item(), true);
  app.Advance(1);
  EXPECT_EQ(badge->animator->StateName(), "Idle");
}

}  // namespace
