// Sits beside an event system and, with the other limiters, keeps only the oldest of them switched on.
#pragma once

#include "engine/input/EventSystem.h"

class EventSystemLimiter : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnCreate() override;
  void OnEnable() override { EnsureOneActive(); }
  void OnDestroy() override;

 private:
  static void EnsureOneActive();

  QPointer<EventSystem> _mySystem;
};
