/*
 * Starts spawns and despawns on enabling and on identity changes, and runs both behind
 * `_spawnSemaphore`. The subclass's `Spawned()` is the only record of the piece, so it is asked
 * before the lock as a shortcut and again under it for the decision.
 */
#include "engagement/streak_loaders/StreakLoader.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/ComponentExtensions.h"

namespace {

constexpr double kConfigPollSeconds = 1;

std::shared_ptr<UserRewardConfig> CachedConfig() {
  const UserDataManager* data = UserDataManager::Instance();
  return data ? data->GetUserRewardConfigCachedValue() : nullptr;
}

}  // namespace

bool StreakLoader::CanSpawn() const {
  return !requireAuthenticatedUser || Auth::User().IsAuthenticated();
}

void StreakLoader::SpawnFireAndForget() {
  // Only a shortcut: two calls in quick succession may both pass, and the later one then stops at
  // the check under the lock.
  if (Spawned()) return;
  const QString loaderType = FullTypeName(typeid(*this));
  // The loader may be gone by the time the attempt ends.
  SpawnAsync().OnFinished(Application::ExitToken(), [loaderType](const Task<>& attempt) {
    if (attempt.IsCancelled()) {
      Console::Log("Spawn cancelled: " + loaderType);
    } else if (attempt.Failed()) {
      ULog::Log(attempt.Failure(), "Spawn", false, true);
    }
  });
}

void StreakLoader::DespawnFireAndForget() {
  DespawnAsync().OnFinished(Application::ExitToken(), [](const Task<>& despawn) {
    if (despawn.Failed()) ULog::Log(despawn.Failure(), "Despawn", false, true);
  });
}

void StreakLoader::OnEnable() {
  // The flag keeps repeated enabling from subscribing twice, which would run the handler twice for
  // each change.
  if ((spawnAutomatically || despawnAutomatically) && !_identitySubscribed) {
    // Kept while the loader is merely turned off, and ended with it.
    _identitySubscribed = true;
    Auth::IdentityChangedImmediate(this, [this](Auth::IProxyUser&) { OnAuthIdentityChanged(); });
  }
  if (spawnAutomatically && CanSpawn()) SpawnFireAndForget();
}

void StreakLoader::OnDestroy() {
  // Nothing of this loader runs after this, so the piece goes now rather than behind the semaphore.
  if (Spawned()) DoDespawn();
}

void StreakLoader::OnAuthIdentityChanged() {
  // A change from one permitted player to another matches neither branch, so the piece stays. With
  // `despawnAutomatically` off it also stays for a player who is no longer permitted.
  if (!CanSpawn() && Spawned()) {
    if (despawnAutomatically) DespawnFireAndForget();
  } else if (!Spawned() && spawnAutomatically && CanSpawn()) {
    SpawnFireAndForget();
  }
}

Task<> StreakLoader::SpawnAsync() {
  const ScopedToken scoped = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const CancellationToken token = scoped.Token();
  if (!CanSpawn()) throw InvalidOperationError("not allowed to spawn because user is not authenticated");
  co_await Wait::NextFrame();
  // The loader may have been destroyed during that frame, so this check comes before its members
  // are used again.
  token.ThrowIfCancelled();

  const auto held = co_await _spawnSemaphore.Acquire(token);
  std::shared_ptr<UserRewardConfig> urc = CachedConfig();
  if (!urc && UserDataManager::Instance()) urc = co_await UserDataManager::Instance()->GetUserRewardConfig(false);
  // Another spawn may have made the piece while this one waited for the lock.
  if (Spawned()) co_return;
  token.ThrowIfCancelled();
  if (!urc) {
    ULog::LogError("StreakLoader: cannot spawn because urc is null");
    urc = co_await WaitForDashboardConfig(token);
    // Ends without a failure and without a piece; a later call or identity change has to try
    // again.
    if (!urc) co_return;
  }
  co_await DoSpawnAsync(urc, token);
  token.ThrowIfCancelled();
}

Task<std::shared_ptr<UserRewardConfig>> StreakLoader::WaitForDashboardConfig(CancellationToken token) {
  while (!token.IsCancelled() && !SceneChecker::IsDashboardActive()) {
    // Unscaled time keeps the polling going when the game's time scale is zero.
    co_await Wait::Seconds(kConfigPollSeconds, TimeBase::Unscaled);
  }
  token.ThrowIfCancelled();
  co_return CachedConfig();
}

Task<> StreakLoader::DespawnAsync() {
  if (!Spawned()) co_return;
  // Since `Spawned()` is also true for a piece in the making, a despawn can wait here for a
  // running spawn to end. That spawn may have left nothing behind, hence the second check.
  const auto held = co_await _spawnSemaphore.Acquire();
  if (Spawned()) DoDespawn();
}

#include "moc_StreakLoader.cpp"
