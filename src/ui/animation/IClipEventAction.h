// One thing to do when an animator's state starts or finishes; the assets that use a state bring their own kinds.
#pragma once

#include "engine/motion/StateMachineBehaviour.h"

class IClipEventAction : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void Execute(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
};
