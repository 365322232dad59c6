// Tells how many particles died on each collider in a step. It sits on a particle system, where it hears of every
// collider its particles hit, or on a collider, where it hears of every system whose particles hit it.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

class ParticleKilledListener : public Component {
  Q_OBJECT
  QML_ELEMENT

 signals:
  /// Once a step for each collider hit: the number of collisions, then the collider's instance id.
  void particleCollision(int count, int colliderInstanceId);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  /// A notification naming the other side: a collider when it sits on a system, and the other way round.
  void OnParticleCollision(QQuickItem* other);
  void OnCollisionWith(ParticleCollider& collider) { OnParticleCollision(&collider); }
  void OnCollisionFrom(ParticleSystem& system) { OnParticleCollision(&system); }

  /// All listeners run on the main thread, one at a time, so they share one.
  static inline std::vector<ParticleCollisionEvent> CollisionEventBuffer;

  QPointer<ParticleSystem> _particleSystem;
  bool _isParticleSystem = false;
  /// Collisions by collider, in the order the colliders were first hit; kept for reuse.
  std::vector<std::pair<int, int>> _counts;
};
