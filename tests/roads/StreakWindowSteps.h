// What a player does with the streak window on the dashboard of a returning player: open it from the streak panel,
// tap a quest's button, close it; and a server whose next reward configuration holds a streak of the test's choosing.
#pragma once

#include "engagement/streak_animation/QuestProgressAnimation.h"
#include "engagement/streak_panel/DashboardPanelLoader.h"
#include "engagement/streak_window/StreakWindow.h"
#include "engine/scene/Find.h"
#include "roads/AccountRoad.h"

namespace StreakWindowSteps {

/// Five tiers, 0 to 4, with the tokens each needs, its bonus and the tokens it uses up each day.
inline const Json kFiveTiers = Json::array({
    {{"level", 0}, {"requiredTokens", 0}, {"rewardPercentage", 0.05}, {"tokenConsumptionRate", 0}},
    {{"level", 1}, {"requiredTokens", 2}, {"rewardPercentage", 0.1}, {"tokenConsumptionRate", 1}},
    {{"level", 2}, {"requiredTokens", 6}, {"rewardPercentage", 0.15}, {"tokenConsumptionRate", 2}},
    {{"level", 3}, {"requiredTokens", 12}, {"rewardPercentage", 0.25}, {"tokenConsumptionRate", 3}},
    {{"level", 4}, {"requiredTokens", 20}, {"rewardPercentage", 0.4}, {"tokenConsumptionRate", 4}},
});

inline StreakWindow* Window() {
  return Find::OfType<StreakWindow>();
}

/// Built and faded in: the heading has its text.
inline bool IsWindowReady(const Driver& app) {
  const QQuickItem* heading = app.Shown("Streak Heading");
  return Window() && heading && !heading->property("text").toString().isEmpty() && heading->opacity() > 0 &&
         Find::Named("Streak Tier Track") && SceneObject::IsActiveInHierarchy(Find::Named("Streak Tier Track"));
}

inline QQuickItem* QuestButton(const QString& questId) {
  QQuickItem* row = Find::Named("Quest Display: " + questId);
  for (QQuickItem* item : Find::Subtree(row)) {
    if (item->objectName() == "Quest Button") return item;
  }
  return nullptr;
}

/// The caption of a quest's button: "Play", "Claim" or "Claimed".
inline QString QuestButtonText(const QString& questId) {
  for (const QQuickItem* item : Find::Subtree(QuestButton(questId))) {
    if (const QString text = item->property("text").toString(); !text.isEmpty()) return text;
  }
  return {};
}

inline void TapQuest(Driver& app, const QString& questId) {
  QQuickItem* button = QuestButton(questId);
  ASSERT_TRUE(button) << "no row for the quest " << questId.toStdString();
  app.Tap(button->mapToItem(Stage::Get(), button->boundingRect().center()));
}

/// From the dashboard's streak panel, and until the window's rows show their rewards.
inline void OpenFromThePanel(AccountApp& player) {
  Driver& app = player.app;
  ASSERT_TRUE(app.WaitUntil([&] { return player.IsOnDashboard() && app.Shown("Streak Panel"); }, 20));
  app.Advance(0.5);
  app.Tap("Streak Panel");
  ASSERT_TRUE(app.WaitUntil([&] { return IsWindowReady(app); }, 20)) << "the window showed its streak";
  app.Advance(1.5);
}

inline void Close(Driver& app) {
  app.Tap("Close Streak Window");
  ASSERT_TRUE(app.WaitUntil([] { return Window() == nullptr; }, 5));
}

/// Collects what holds the player and closes the window.
inline void CollectAndClose(Driver& app) {
  if (app.Shown("Claim All Quests")) app.Tap("Claim All Quests");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Close Streak Window"); }, 10));
  Close(app);
}

/// After a game: the quest pop-up goes, and the streak window that a finished quest opens is dealt with.
inline void LetTheQuestPopUpEnd(Driver& app) {
  const auto popupShowing = [] {
    const auto* popup = Find::OfType<QuestProgressAnimation>();
    return popup && SceneObject::IsActiveInHierarchy(popup->Item());
  };
  ASSERT_TRUE(app.WaitUntil([&] { return !popupShowing(); }, 20));
  app.Advance(0.5);
  if (!Window()) return;
  ASSERT_TRUE(app.WaitUntil([&] { return IsWindowReady(app); }, 20));
  CollectAndClose(app);
}

/// The configuration that the server would send, with this streak, as the next fetch answers it.
inline void AnswerTheNextFetchWith(AccountApp& player, int points, int tokens,
                                   const QString& redeemableAt = "2026-03-09T00:00:00Z",
                                   const std::optional<Json>& quests = std::nullopt) {
  Json answer = player.app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::UserRewardConfigFunc)).Data;
  answer["streakConfig"]["streakLevels"] = kFiveTiers;
  answer["streakConfig"]["streakPoints"] = points;
  answer["streakConfig"]["streakTokens"] = tokens;
  answer["streakConfig"]["streakPointsRedeemableAt"] = redeemableAt.toStdString();
  if (quests) answer["questConfig"]["quests"] = *quests;
  player.functions.AnswerNext(UserDataManager::UserRewardConfigFunc, answer);
  player.app.Await(UserDataManager::Instance()->UpdateUserRewardConfig(true));
  player.app.Advance(1);
}

}  // namespace StreakWindowSteps
