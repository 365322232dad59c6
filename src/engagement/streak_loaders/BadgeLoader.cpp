/*
 * Swaps the badge in the container when another tier is asked for. `LoadAsync` takes the lock and
 * cleans up after a failure, while `LoadWhileHeld` does the swap and the setup. The handle and
 * `_currentLevel` together tell which badge is shown, so they are reset together.
 */
#include "engagement/streak_loaders/BadgeLoader.h"

#include "engagement/streak_panel/BadgeDisplay.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "framework/logging/ULog.h"
#include "ui/extensions/TransformExtensions.h"

StreakTheme* BadgeLoader::Theme() const {
  return theme ? theme.data() : StreakTheme::Retrieve();
}

Task<QPointer<BadgeDisplay>> BadgeLoader::LoadAsync(StreakLevel forLevel, BadgeSetup setup) {
  // Should the loader go, this coroutine ends cancelled where it waits, and `OnDestroy` releases the badge.
  if (IsDestroyed() || DestroyToken().IsCancelled()) throw CancelledError("badge load canceled");
  const auto held = co_await _loadSemaphore.Acquire(DestroyToken());
  // Settling the load first lets the cleanup below run under the lock; the failure then reaches
  // the caller through `Result()`.
  const auto loaded = co_await LoadWhileHeld(forLevel, std::move(setup)).Settled();
  if (!loaded.Succeeded()) {
    ReleaseBadge();
    TransformExtensions::DestroyPlaceholderChildren(badgeContainer);
    ULog::Log(loaded.Failure(), "StreakDashboardDisplay:LoadBadge", false, true);
  }
  co_return loaded.Result();
}

Task<QPointer<BadgeDisplay>> BadgeLoader::LoadWhileHeld(StreakLevel forLevel, BadgeSetup setup) {
  const int level = forLevel.Level();
  // The badge is returned as it stands, and `setup` does not run again. The tier alone is not
  // enough, as the badge itself may have gone.
  if (level == _currentLevel && GetBadgeInstance()) co_return GetBadgeInstance();

  StreakTheme* look = Theme();
  if (!look) throw InvalidOperationError("no streak theme");
  InstantiationHandle<BadgeDisplay> previous = _badgeDisplayHandle;
  // The new handle is stored before the old one is released, so `OnDestroy` finds the load in
  // flight. The old badge goes without waiting for its successor.
  _badgeDisplayHandle = look->InstantiateBadgeAsync(level, badgeContainer, false);
  previous.Release();
  TransformExtensions::DestroyPlaceholderChildren(badgeContainer);

  const auto arrival = co_await _badgeDisplayHandle.GetTask().Settled();
  const QPointer<BadgeDisplay> badge = arrival.Succeeded() ? arrival.Result() : nullptr;
  if (!badge) throw InvalidOperationError(Format("failed to load badge for tier {0}", level), arrival.Failure());
  // Set only once the badge has arrived. If tier 3 fails after tier 2, the level becomes -1 and a
  // request for tier 2 loads again.
  _currentLevel = level;
  setup ? setup(*badge, forLevel) : DefaultBadgeSetup(*badge, forLevel);
  co_return badge;
}

void BadgeLoader::LoadFireAndForget(StreakLevel level, BadgeSetup onBadgeLoaded) {
  const QPointer<BadgeLoader> self = this;
  // Held apart from the loader, so the placeholders can be cleared even when the loader has gone.
  const QPointer<QQuickItem> container = badgeContainer;
  LoadAsync(level, std::move(onBadgeLoaded))
      .OnFinished(Application::ExitToken(), [self, container](const Task<QPointer<BadgeDisplay>>& load) {
        if (load.Succeeded()) return;
        if (load.IsCancelled()) {
          Console::Warning("badge load was cancelled");
        } else {
          ULog::Log(load.Failure(), "StreakDashboardDisplay:LoadFireAndForget", false, true);
        }
        TransformExtensions::DestroyPlaceholderChildren(container);
        if (self) self->ReleaseBadge();
      });
}

BadgeDisplay* BadgeLoader::GetBadgeInstance() const {
  return _badgeDisplayHandle.Result();
}

void BadgeLoader::DefaultBadgeSetup(BadgeDisplay& badge, const StreakLevel& level) {
  badge.Setup(false, level.RewardPercentage(), false, 0);
  if (level.Level() <= 0) {
    // Nothing here shows it again; a higher tier gets a new badge.
    SceneObject::SetActive(badge.Item(), false);
  } else if (SceneObject::IsActiveInHierarchy(Item()) && flashOnNewLevel) {
    badge.Flash();
  }
}

void BadgeLoader::ReleaseBadge() {
  _badgeDisplayHandle.Release();
  // Tier 0 has a badge too, though a hidden one, so -1 stands for none.
  _currentLevel = -1;
}

void BadgeLoader::OnDestroy() {
  ReleaseBadge();
}

#include "moc_BadgeLoader.cpp"
