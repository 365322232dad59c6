// Decides when one piece of the streak interface exists: it spawns the piece for a player who may take part, once
// the reward configuration is at hand, and despawns it after an identity change that no longer allows it.
#pragma once

#include <QQmlEngine>

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Task.h"

class UserRewardConfig;

/// One spawn or despawn runs at a time. The subclass makes and releases the piece.
class StreakLoader : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool spawnAutomatically MEMBER spawnAutomatically)
  Q_PROPERTY(bool despawnAutomatically MEMBER despawnAutomatically)
  Q_PROPERTY(bool requireAuthenticatedUser MEMBER requireAuthenticatedUser)

 public:
  /// Only an authenticated player may have the piece, when so required.
  bool CanSpawn() const;
  /// Failures are logged, never thrown.
  Q_INVOKABLE void SpawnFireAndForget();
  Q_INVOKABLE void DespawnFireAndForget();

  /// Whether the piece exists or is being made.
  virtual bool Spawned() const = 0;

  bool spawnAutomatically = true;
  bool despawnAutomatically = true;
  bool requireAuthenticatedUser = true;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

  virtual Task<> DoSpawnAsync(std::shared_ptr<UserRewardConfig> urc, CancellationToken cancellationToken) = 0;
  virtual void DoDespawn() = 0;

 private:
  Task<> SpawnAsync();
  Task<> DespawnAsync();
  void OnAuthIdentityChanged();
  /// The configuration that the user data manager holds once the dashboard is active; null when it still has none.
  Task<std::shared_ptr<UserRewardConfig>> WaitForDashboardConfig(CancellationToken token);

  AsyncLock _spawnSemaphore;
  bool _identitySubscribed = false;
};
