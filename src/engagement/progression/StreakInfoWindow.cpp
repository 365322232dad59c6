/*
 * Fills the tier information window with two texts, a row for each tier and the consumption panel.
 * Setup starts SetupAsync without waiting and logs what it throws, a missing or empty
 * configuration included. Texts and rows are done before the only wait, so they do not depend on
 * the panel's token loading.
 */
#include "engagement/progression/StreakInfoWindow.h"

#include "engagement/progression/ConsumptionPanelDisplay.h"
#include "engagement/progression/TierInfoDisplay.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "ui/extensions/TransformExtensions.h"

namespace {

/// The theme's texts are editor data with one placeholder each; their braces are no format for the code to trust.
QString WithNumber(QString text, int number) {
  // A plain replacement leaves other braces alone: "Lose {0}" with 3 becomes "Lose 3", and a text
  // without the placeholder comes back as it was.
  return text.replace("{0}", QString::number(number));
}

}  // namespace

void StreakInfoWindow::Setup(std::shared_ptr<const StreakConfig> streakConfig) {
  TaskExtensions::FireAndForget(SetupAsync(std::move(streakConfig)), [](const std::exception_ptr& error) {
    ULog::Log(error, "StreakInfoWindow", false, true);
  });
}

Task<> StreakInfoWindow::SetupAsync(std::shared_ptr<const StreakConfig> streakConfig) {
  if (!streakConfig || streakConfig->IsEmpty()) throw ArgumentError("streakConfig");
  StreakTheme* look = theme ? theme.data() : StreakTheme::Retrieve();
  // The current tier's rate feeds both the missed day text and the consumption panel, so the two
  // show the same number.
  const int dailyConsumption = streakConfig->CurrentLevel().TokenConsumptionRate();
  if (missedDayText) missedDayText->setProperty("text", WithNumber(look->MissedDayInfoText(), dailyConsumption));
  if (collectIntervalHeaderText) {
    collectIntervalHeaderText->setProperty(
        "text", WithNumber(look->CollectionIntervalText(), streakConfig->RedeemIntervalDays()));
  }
  ListTiers(streakConfig->Levels());
  if (consumptionPanelDisplay) co_await consumptionPanelDisplay->SetupAsync(dailyConsumption);
}

void StreakInfoWindow::ListTiers(const std::vector<StreakLevel>& levels) {
  TransformExtensions::DestroyPlaceholderChildren(tierListContainer);
  if (!tierInfoDisplayTemplate || !tierListContainer) return;
  for (const StreakLevel& level : levels) {
    QQuickItem* row = Resources::Instantiate(tierInfoDisplayTemplate, tierListContainer);
    // Inactive children are searched too; a row without a TierInfoDisplay stays in the list
    // unfilled.
    if (auto* tier = Find::InChildren<TierInfoDisplay>(row, Find::Inactive::Include)) tier->Setup(level);
  }
}

void StreakInfoWindow::DestroySelf() {
  SceneObject::Destroy(Item());
}

#include "moc_StreakInfoWindow.cpp"
