/*
 * Spawns the streak panel under the dashboard's right bar and keeps it in one instantiation
 * handle, whose validity stands for "spawned". A dashboard setup with a cached configuration
 * starts the spawn, which loads the panel, sets it up while inactive and then shows it. The
 * panel's tap and OnButtonPressed both go to the window loader. Cancellation, failure and despawn
 * release the same handle, which makes a later spawn possible.
 */
#include "engagement/streak_panel/DashboardPanelLoader.h"

#include "data/user_data/UserDataManager.h"
#include "engagement/streak_panel/StreakPointPanelDisplay.h"
#include "engine/scene/SceneObject.h"
#include "framework/assets/AddressableHelper.h"
#include "framework/assets/ComponentReference.h"
#include "framework/channels/Command.h"
#include "shell/dashboard/DashboardManager.h"

void DashboardPanelLoader::OnCreate() {
  // Placed with `spawnAutomatically` off, the panel comes after a setup of the dashboard that has the configuration,
  // so that it never asks the server on its own beside the dashboard's fetch, its offline wait and its recovery.
  DashboardManager::OnUIConfigured.Subscribe(this, &DashboardPanelLoader::OnDashboardConfigured);
}

void DashboardPanelLoader::OnDashboardConfigured() {
  // The event may come again with a later dashboard setup, and a valid handle keeps that from
  // starting a second panel.
  if (Spawned() || !CanSpawn() || !UserDataManager::IsCreated()) return;
  // Without a cached configuration nothing is spawned here; the next dashboard setup tries again.
  if (UserDataManager::Instance()->GetUserRewardConfigCachedValue()) SpawnFireAndForget();
}

void DashboardPanelLoader::AllowPanelToBeTapped(bool tf) {
  if (StreakPointPanelDisplay* panel = Panel(); Spawned() && panel) panel->SetInteractable(tf);
}

void DashboardPanelLoader::OnButtonPressed() {
  if (windowLoader) windowLoader->SpawnFireAndForget();
}

StreakPointPanelDisplay* DashboardPanelLoader::Panel() const {
  return _streakDashboardHandle.Result();
}

Task<> DashboardPanelLoader::DoSpawnAsync(std::shared_ptr<UserRewardConfig> urc, CancellationToken cancellationToken) {
  // A second call leaves the existing panel alone, since assigning a new handle would lose track
  // of the first one.
  if (_streakDashboardHandle.IsValid()) co_return;
  try {
    _streakDashboardHandle = AddressableHelper::InstantiateAsyncT<StreakPointPanelDisplay>(
        ComponentReference<StreakPointPanelDisplay>(streakDashboardDisplay), dashboardRightBar, false);
    // A failed instantiation is told by the handle, below, rather than by an error here.
    const Task<QPointer<StreakPointPanelDisplay>> instantiation = _streakDashboardHandle.GetTask();
    co_await instantiation.Settled();
    // Cancellation is looked at before the result, so a panel that finished loading too late is
    // released without ever being set up.
    if (cancellationToken.IsCancelled()) {
      _streakDashboardHandle.Release();
      co_return;
    }
    if (StreakPointPanelDisplay* panel = _streakDashboardHandle.Result()) {
      ShowPanel(*panel, urc);
    } else {
      _log.Log(instantiation, "DoSpawnAsync", "failed to load streak dashboard display");
      _streakDashboardHandle.Release();
    }
  } catch (...) {
    // Releasing before the rethrow also covers a throw from ShowPanel; otherwise a half set-up
    // panel would keep Spawned() true and block later attempts.
    _streakDashboardHandle.Release();
    throw;
  }
}

void DashboardPanelLoader::ShowPanel(StreakPointPanelDisplay& panel, const std::shared_ptr<UserRewardConfig>& urc) {
  QQuickItem* item = panel.Item();
  item->setObjectName(kPanelName);
  // Moves the panel ahead of its siblings. With the panel already first, or with no siblings,
  // there is nothing to reorder.
  if (const QList<QQuickItem*> siblings = SceneObject::ChildrenOf(SceneObject::ParentOf(item));
      !siblings.isEmpty() && siblings.first() != item) {
    item->stackBefore(siblings.first());
  }
  // The order matters: Setup fills the panel while it is hidden, and ShowInstantly comes after
  // activation because an inactive view does not keep its animator's state.
  SceneObject::SetActive(item, false);
  // The panel holds the command and could outlive this loader, so the command keeps a guarded
  // pointer and a tap then does nothing.
  const QPointer<DashboardPanelLoader> self(this);
  panel.Setup(urc, std::make_shared<Command>([self] {
                if (self && self->windowLoader) self->windowLoader->SpawnFireAndForget();
              }));
  SceneObject::SetActive(item, true);
  panel.ShowInstantly();
}

void DashboardPanelLoader::DoDespawn() {
  _streakDashboardHandle.Release();
}

#include "moc_DashboardPanelLoader.cpp"
