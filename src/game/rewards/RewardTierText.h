// The word of a celebration tier: its animation pops it in and fades it out, and at the animation's end it goes.
#pragma once

#include "engine/scene/Component.h"

class RewardTierText : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// The last clip event of its animation.
  Q_INVOKABLE void OnAnimationDone();
};
