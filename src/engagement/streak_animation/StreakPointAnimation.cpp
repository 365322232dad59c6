#include "engagement/streak_animation/StreakPointAnimation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/models/LevelCompletedResult.h"
#include "engagement/streak_animation/HoveringCoin.h"
#include "engagement/streak_panel/StreakPointPanelDisplay.h"
#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "game/rewards/PartyPower.h"
#include "game/rewards/PointsAnimation.h"
#include "game/rewards/RewardAnimation.h"

namespace {

/// The points panel of the game, unless it was never made or is going.
PointsAnimation* LivePointsPanel() {
  return PointsAnimation::IsCreated() && !PointsAnimation::IsShuttingDown() ? PointsAnimation::Instance() : nullptr;
}

/// The streak balance after the game and what the game added, when the game's result says so.
struct StreakOfGame {
  int pointsAfter = 0;
  int awarded = 0;

  /// The balance before the game. The result alone tells it: the configuration from before the game is absent
  /// after a change of account kind, and may be older than the game.
  int PointsBefore() const { return pointsAfter - awarded; }

  static std::optional<StreakOfGame> Of(const PointsAnimation& points) {
    const auto& result = points.CurrentLevelCompletedResult();
    const auto config = result ? result->RewardConfig() : nullptr;
    if (!config || !config->StreakConfig()) return std::nullopt;
    return StreakOfGame{.pointsAfter = config->StreakConfig()->Points(), .awarded = result->StreakPointsAwarded()};
  }
};

}  // namespace

void StreakPointAnimation::OnCreate() {
  SingleInstance::OnCreate();
  // The four subscriptions are this component's, and end when it is destroyed.
  PartyPower::OnPartyPowerAnimationDone.Subscribe(this, &StreakPointAnimation::OnPartyPowerAnimationDone);
  RewardAnimation::AnimationStarted.Subscribe(this, &StreakPointAnimation::OnAnimationStarted);
  RewardAnimation::StreakPointAnimationProgress.Subscribe(this, &StreakPointAnimation::OnStreakPointAnimationProgress);
  RewardAnimation::AnimationFinished.Subscribe(this, &StreakPointAnimation::OnAnimationFinished);
  SceneObject::SetActive(CoinObject(), false);
}

void StreakPointAnimation::PrepareForAnimation(int initialValue) {
  SetPanelPoints(initialValue);
}

int StreakPointAnimation::PointsAt(int pointsBefore, int pointsAfter, float progress) {
  const float share = std::clamp(progress, 0.0F, 1.0F);
  const float points = static_cast<float>(pointsBefore) + static_cast<float>(pointsAfter - pointsBefore) * share;
  return static_cast<int>(std::trunc(points));
}

void StreakPointAnimation::OnPartyPowerAnimationDone() {
  const PointsAnimation* points = LivePointsPanel();
  if (!points) return;
  const auto streak = StreakOfGame::Of(*points);
  if (!streak || streak->awarded <= 0) return;
  SetPanelPoints(streak->PointsBefore());
  if (streakPointPanelDisplay) streakPointPanelDisplay->SlideIn();
}

void StreakPointAnimation::OnAnimationStarted() {
  QQuickItem* coin = CoinObject();
  // A coin still up from an earlier flight starts over, so that it appears again.
  if (SceneObject::IsActiveSelf(coin)) SceneObject::SetActive(coin, false);
  SceneObject::SetActive(coin, true);
}

void StreakPointAnimation::OnStreakPointAnimationProgress(float progress) {
  if (progress <= 0) return;
  if (hoveringCoin) hoveringCoin->Ping();
  const PointsAnimation* points = LivePointsPanel();
  if (!points) return;
  if (const auto streak = StreakOfGame::Of(*points)) {
    SetPanelPoints(PointsAt(streak->PointsBefore(), streak->pointsAfter, progress));
  }
}

void StreakPointAnimation::OnAnimationFinished() {
  const PointsAnimation* points = LivePointsPanel();
  if (!points) {
    Console::Error("PointsAnimation not created or shutting down", this);
    if (hoveringCoin) hoveringCoin->Finish();
    if (streakPointPanelDisplay) streakPointPanelDisplay->SlideOut();
    return;
  }
  if (const auto streak = StreakOfGame::Of(*points)) SetPanelPoints(streak->pointsAfter);
  StartRoutine(SlideOutAfterCoinIsDone());
}

Routine StreakPointAnimation::SlideOutAfterCoinIsDone() {
  if (hoveringCoin) {
    co_await Wait::While([this] { return hoveringCoin && hoveringCoin->IsScaled(); });
    if (hoveringCoin) hoveringCoin->Finish();
    co_await Wait::While([this] { return hoveringCoin && hoveringCoin->IsHovering(); });
  }
  co_await Wait::Seconds(lingerAfterStopSpinning, TimeBase::Unscaled);
  if (streakPointPanelDisplay) streakPointPanelDisplay->SlideOut();
  // The coin has spun away; it rests hidden until the next flight.
  SceneObject::SetActive(CoinObject(), false);
}

void StreakPointAnimation::SetPanelPoints(int points) {
  if (streakPointPanelDisplay) streakPointPanelDisplay->SetStreakPoints(points);
}

QQuickItem* StreakPointAnimation::CoinObject() const {
  return hoveringCoin ? hoveringCoin->Item() : nullptr;
}

#include "moc_StreakPointAnimation.cpp"
