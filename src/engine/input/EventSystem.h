// Lets input through to the stage. While scenes hold event systems, at least one must be enabled for input to work.
#pragma once

#include "engine/scene/Component.h"

class EventSystem : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnCreate() override;
  void OnEnable() override { Count(0, +1); }
  void OnDisable() override { Count(0, -1); }
  void OnDestroy() override { Count(-1, 0); }

 private:
  static void Count(int existingChange, int enabledChange);
};
