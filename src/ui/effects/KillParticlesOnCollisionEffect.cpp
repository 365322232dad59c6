/*
 * On each trigger of the first system it takes the entering particles, writes an empty list back,
 * signals the deaths and has the second system emit.
 */
#include "ui/effects/KillParticlesOnCollisionEffect.h"

void KillParticlesOnCollisionEffect::OnEnable() {
  if (ParticleSystem* system = PsToKill()) {
    ListenWhileEnabled(system->TriggerEntered, &KillParticlesOnCollisionEffect::OnParticleTrigger);
    ListenWhileEnabled(system->Stopped, &KillParticlesOnCollisionEffect::OnParticleSystemStopped);
  }
}

void KillParticlesOnCollisionEffect::OnParticleTrigger() {
  ParticleSystem* psToKill = PsToKill();
  if (!psToKill) return;
  const int entered = psToKill->GetEnteringParticles(_particles);
  // Writing none back is what kills them.
  _particles.clear();
  psToKill->SetEnteringParticles(_particles);
  if (entered == 0) return;
  emit particleKilled();
  if (!_psToEmit) return;
  // With 5 particles entering and `numEmittedParticles` at 3, the limit asks for 3 new particles
  // in all, no limit for 15.
  const int bursts = _limitOneBurstPerFrame ? 1 : entered;
  for (int burst = 0; burst < bursts; ++burst) _psToEmit->Emit(_numEmittedParticles);
}

#include "moc_KillParticlesOnCollisionEffect.cpp"
