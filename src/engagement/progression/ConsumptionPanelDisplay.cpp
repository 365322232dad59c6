/*
 * Writes the day's token count with a minus, 3 as "-3", and then loads the theme's token beside
 * it, so the number shows before the load ends.
 */
#include "engagement/progression/ConsumptionPanelDisplay.h"

#include "engagement/streak_loaders/RewardLoader.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/core/Text.h"
#include "framework/logging/ULog.h"

Task<> ConsumptionPanelDisplay::SetupAsync(int dailyConsumptionRate) {
  if (consumptionText)
    consumptionText->setProperty("text", Format(kDAILY_CONSUMPTION_TEXT_FORMAT, dailyConsumptionRate));
  if (!rewardLoader) co_return;
  StreakTheme* look = theme ? theme.data() : StreakTheme::Retrieve();
  // Settled gives a failure back as a value instead of throwing it, so callers that await this
  // panel carry on.
  const auto loaded = co_await rewardLoader
                          ->SetupAsync(look->DailyConsumptionItemRef(), QuestRewardDisplay::DisplayContext::Unclaimed,
                                       IndividualQuestConfig::RewardType::StreakTokens, 0)
                          .Settled();
  if (loaded.Failed()) ULog::Log(loaded.Failure(), "ConsumptionPanelDisplay", false, true);
}

#include "moc_ConsumptionPanelDisplay.cpp"
