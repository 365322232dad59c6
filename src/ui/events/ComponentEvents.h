// Tells QML when it is switched on or off, at once or frames later, and when the particle system it sits in stops.
#pragma once

#include "engine/scene/Component.h"

class ComponentEvents : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// 0 or less tells at once.
  Q_PROPERTY(int delayFrames MEMBER delayFrames)
  /// A late `onEnable` is dropped when the object is switched off or destroyed first.
  Q_PROPERTY(bool cancelIfDisabled MEMBER cancelIfDisabled)

 public:
  int delayFrames = 0;
  bool cancelIfDisabled = false;

 signals:
  void onEnable();
  void onDisable();
  void onParticleSystemStopped();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Told { Enabled, Disabled };
  /// A late call outlives the switch, never the component: its listeners are gone with it.
  void TellLater(Told told, bool dropWhenSwitchedOff);
  void Tell(Told told);
};
