// Tells QML when a particle system stops, when its particles hit a collider and when they enter a trigger.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/scene/Component.h"

class ParticleSystem;

/// Each kind is told only when its switch is on. The engine's systems always report stops and collisions, so the
/// only set-up to check is a missing system.
class ParticleSystemEventTrampoline : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ParticleSystem* ownParticleSystem MEMBER ownParticleSystem)
  Q_PROPERTY(bool stoppedEvent MEMBER stoppedEvent)
  Q_PROPERTY(bool particleCollisionEvent MEMBER particleCollisionEvent)
  Q_PROPERTY(bool particleTriggerEvent MEMBER particleTriggerEvent)

 public:
  QPointer<ParticleSystem> ownParticleSystem;
  bool stoppedEvent = false;
  bool particleCollisionEvent = false;
  bool particleTriggerEvent = false;

 signals:
  void onParticleSystemStopped();
  /// With the collider that the particles died on.
  void onParticleCollision(QQuickItem* other);
  void onParticleTrigger();

 protected:
  void OnEnable() override;
  void OnStart() override;
};
