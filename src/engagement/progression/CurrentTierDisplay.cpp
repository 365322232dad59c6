/*
 * Draws the current tier's box from a streak configuration. UpdateProgress remembers the level and
 * starts ShowTier without waiting for it; that fills the consumption panel first, then the bonus
 * panel, title and badge. SetupAsync fills the consumption panel alone and does not set the
 * remembered level, so a first UpdateProgress after it still draws the rest.
 */
#include "engagement/progression/CurrentTierDisplay.h"

#include "engagement/progression/BonusPanelDisplay.h"
#include "engagement/progression/ConsumptionPanelDisplay.h"
#include "engagement/streak_loaders/BadgeLoader.h"
#include "engagement/streaks/StreakTheme.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"

StreakTheme* CurrentTierDisplay::Theme() const {
  return theme ? theme.data() : StreakTheme::Retrieve();
}

void CurrentTierDisplay::UpdateProgress(std::shared_ptr<const StreakConfig> streakConfig) {
  if (!streakConfig || streakConfig->IsEmpty()) return;
  const StreakLevel& level = streakConfig->CurrentLevel();
  if (_currentLevel && _currentLevel->Level() == level.Level()) return;
  // Stored before the drawing starts, so that another call for the same tier during the load does
  // not start it twice.
  _currentLevel = level;
  TaskExtensions::FireAndForget(
      ShowTier(level), [](const std::exception_ptr& error) { ULog::Log(error, "UpdateProgress", false, true); });
}

// The level is taken by value because the coroutine runs on after UpdateProgress returns, when a
// reference into the configuration might no longer hold.
Task<> CurrentTierDisplay::ShowTier(StreakLevel level) {
  if (consumptionPanelDisplay) co_await consumptionPanelDisplay->SetupAsync(level.TokenConsumptionRate());
  if (bonusPanelDisplay) bonusPanelDisplay->Setup(level);
  co_await ReplaceBadge(level);
}

Task<> CurrentTierDisplay::ReplaceBadge(StreakLevel level) {
  if (currentLevelNameText) currentLevelNameText->setProperty("text", Theme()->GetTierTitle(level.Level()));
  if (bonusPanelDisplay) bonusPanelDisplay->Setup(level);
  if (badgeLoader) co_await badgeLoader->LoadAsync(level);
}

void CurrentTierDisplay::ReplaceCurrentTierBadgeFireAndForget() {
  if (!_currentLevel) return;
  TaskExtensions::FireAndForget(ReplaceBadge(*_currentLevel), [](const std::exception_ptr& error) {
    ULog::Log(error, "ReplaceCurrentTierBadgeFireAndForget", false, true);
  });
}

Task<> CurrentTierDisplay::SetupAsync(int dailyConsumptionRate) {
  if (consumptionPanelDisplay) co_await consumptionPanelDisplay->SetupAsync(dailyConsumptionRate);
}

#include "moc_CurrentTierDisplay.cpp"
