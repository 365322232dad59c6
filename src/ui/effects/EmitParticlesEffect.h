// Lets a screen's events emit particles: a burst from a particle system whenever something calls for one.
#pragma once

#include <QPointer>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

class EmitParticlesEffect : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ParticleSystem* emittingParticleSystem MEMBER _emittingParticleSystem)

 public:
  /// At once. Nothing without a system.
  Q_INVOKABLE void Emit(int howMany) {
    if (_emittingParticleSystem) _emittingParticleSystem->Emit(howMany);
  }

 private:
  QPointer<ParticleSystem> _emittingParticleSystem;
};
