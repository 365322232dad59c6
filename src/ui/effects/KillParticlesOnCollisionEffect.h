// Sits on a particle system with a trigger: the particles that enter it die, and each time some do, another system
// answers with a burst.
#pragma once

#include <QPointer>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

class KillParticlesOnCollisionEffect : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The system whose trigger it hears and whose entering particles die; the one on its own object when unset.
  Q_PROPERTY(ParticleSystem* psToKill MEMBER _psToKill)
  Q_PROPERTY(ParticleSystem* psToEmit MEMBER _psToEmit)
  Q_PROPERTY(int numEmittedParticles MEMBER _numEmittedParticles)
  /// One burst for all the particles that entered in one step, rather than one each.
  Q_PROPERTY(bool limitOneBurstPerFrame MEMBER _limitOneBurstPerFrame)

 signals:
  void psToKillStopped();
  /// Once a step in which particles died.
  void particleKilled();

 protected:
  void OnEnable() override;

 private:
  ParticleSystem* PsToKill() const { return _psToKill ? _psToKill.data() : qobject_cast<ParticleSystem*>(Item()); }
  void OnParticleTrigger();
  void OnParticleSystemStopped() { emit psToKillStopped(); }

  QPointer<ParticleSystem> _psToKill;
  QPointer<ParticleSystem> _psToEmit;
  int _numEmittedParticles = 1;
  bool _limitOneBurstPerFrame = true;
  std::vector<Particle> _particles;
};
