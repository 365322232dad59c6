/*
 * Colours a tier's bonus panel from the theme and writes its bonus as text; an item that is not
 * set is passed over.
 */
#include "engagement/progression/BonusPanelDisplay.h"

#include "engagement/streak_panel/BadgeDisplay.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/core/Text.h"

StreakTheme* BonusPanelDisplay::Theme() const {
  return theme ? theme.data() : StreakTheme::Retrieve();
}

void BonusPanelDisplay::Setup(const StreakLevel& streakLevel) {
  const StreakTheme::BonusPointPanelTheme look = Theme()->GetBonusPanelTheme(streakLevel.Level());
  if (fillImage) {
    // Colour and source are written in both cases, so a second Setup for a tier without a picture
    // clears the picture that the tier before it left.
    fillImage->setProperty("color", look.useImage ? QColor(Qt::white) : look.fillColor);
    fillImage->setProperty("source", look.useImage ? look.fillImage : QUrl());
  }
  if (borderImage) borderImage->setProperty("color", look.borderColor);
  if (bonusText) bonusText->setProperty("color", look.textColor);
  SetStreakBonusPercentage(streakLevel.RewardPercentage());
}

void BonusPanelDisplay::SetStreakBonusPercentage(const Decimal& rewardPercentage) {
  if (bonusText)
    bonusText->setProperty("text", Format(kSTREAK_BONUS_TEXT_FORMAT, BadgeDisplay::BonusPercent(rewardPercentage)));
}

#include "moc_BonusPanelDisplay.cpp"
