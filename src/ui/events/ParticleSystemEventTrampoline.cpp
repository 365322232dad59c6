/*
 * Each enabling subscribes to three notifications of the assigned system, and each is passed on as
 * a QML signal if its switch is on.
 */
#include "ui/events/ParticleSystemEventTrampoline.h"

#include "engine/core/Console.h"
#include "engine/particles/ParticleSystem.h"

void ParticleSystemEventTrampoline::OnEnable() {
  // Silent here, as OnStart reports the missing system.
  if (!ownParticleSystem) return;
  ownParticleSystem->Stopped.Subscribe(WhileEnabled(), [this] {
    // The switch is read when the event comes, so flipping it needs no new subscription.
    if (stoppedEvent) emit onParticleSystemStopped();
  });
  ownParticleSystem->ParticlesCollided.Subscribe(WhileEnabled(), [this](ParticleCollider& collider) {
    if (particleCollisionEvent) emit onParticleCollision(&collider);
  });
  ownParticleSystem->TriggerEntered.Subscribe(WhileEnabled(), [this] {
    if (particleTriggerEvent) emit onParticleTrigger();
  });
}

void ParticleSystemEventTrampoline::OnStart() {
  if (!ownParticleSystem) Console::Error("No ParticleSystem assigned to ParticleSystemEventTrampoline", this);
}

#include "moc_ParticleSystemEventTrampoline.cpp"
