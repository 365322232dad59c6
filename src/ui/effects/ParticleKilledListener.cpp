/*
 * On creation it notes whether its item is a particle system; on enabling it subscribes to that
 * system, or else to the collider it sits on. Both subscriptions end in one method, which sorts
 * out the two sides, fetches their collision events, tallies them by collider id and signals each
 * tally.
 */
#include "ui/effects/ParticleKilledListener.h"

#include <QScopeGuard>

#include "engine/core/Console.h"

void ParticleKilledListener::OnCreate() {
  _particleSystem = qobject_cast<ParticleSystem*>(Item());
  _isParticleSystem = _particleSystem != nullptr;
}

void ParticleKilledListener::OnEnable() {
  if (_particleSystem) {
    ListenWhileEnabled(_particleSystem->ParticlesCollided, &ParticleKilledListener::OnCollisionWith);
  } else if (auto* collider = qobject_cast<ParticleCollider*>(Item())) {
    ListenWhileEnabled(collider->ParticlesCollided, &ParticleKilledListener::OnCollisionFrom);
  }
}

void ParticleKilledListener::OnParticleCollision(QQuickItem* other) {
  ParticleSystem* system = _isParticleSystem ? _particleSystem.data() : qobject_cast<ParticleSystem*>(other);
  const auto* collider = qobject_cast<const ParticleCollider*>(_isParticleSystem ? other : Item());
  if (!system || !collider) {
    return Console::Error("Expected this script or other to have a particle system, but neither did", this);
  }
  // Emptied however the raise below ends, as the listener that borrows it may fail.
  const auto giveBack = qScopeGuard([this] { _counts.clear(); });
  // The shared buffer is read to its end before the first signal goes out, so another listener may
  // refill it from then on.
  system->GetCollisionEvents(*collider, CollisionEventBuffer);
  for (const ParticleCollisionEvent& event : CollisionEventBuffer) {
    const int id = event.collider->InstanceId();
    // A linear search keeps the order of first hits: ids 7, 9, 7 give (7, 2), then (9, 1).
    const auto counted = std::ranges::find(_counts, id, &std::pair<int, int>::first);
    if (counted == _counts.end()) {
      _counts.emplace_back(id, 1);
    } else {
      ++counted->second;
    }
  }
  for (const auto& [id, count] : _counts) emit particleCollision(count, id);
}

#include "moc_ParticleKilledListener.cpp"
