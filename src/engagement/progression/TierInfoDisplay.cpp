/*
 * Fills one tier's row from a StreakLevel: Setup starts the badge load, with SetupBadge as the
 * callback that configures the badge, then writes the title and passes the level on to the bonus
 * panel.
 */
#include "engagement/progression/TierInfoDisplay.h"

#include "engagement/progression/BonusPanelDisplay.h"
#include "engagement/streak_loaders/BadgeLoader.h"
#include "engagement/streak_panel/BadgeDisplay.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/core/Text.h"

void TierInfoDisplay::Setup(const StreakLevel& streakLevel) {
  if (badgeLoader) badgeLoader->LoadFireAndForget(streakLevel, &TierInfoDisplay::SetupBadge);
  // A theme set on the component wins over the one Retrieve returns.
  StreakTheme* look = theme ? theme.data() : StreakTheme::Retrieve();
  if (tierTitleText) {
    tierTitleText->setProperty("text", Format(kTIER_TITLE_FORMAT, look->GetTier(streakLevel.Level()).title));
  }
  if (bonusPanelDisplay) bonusPanelDisplay->Setup(streakLevel);
}

void TierInfoDisplay::SetupBadge(BadgeDisplay& badge, const StreakLevel& level) {
  badge.Setup(false, level.RewardPercentage(), false, 0);
}

#include "moc_TierInfoDisplay.cpp"
