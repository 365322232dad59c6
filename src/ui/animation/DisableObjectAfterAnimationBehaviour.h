// Deactivates the animator's object once the state it is on has played through.
#pragma once

#include "engine/motion/StateMachineBehaviour.h"

/// On every update, and on leaving the state unless told otherwise. A state left before its end leaves the object be.
class DisableObjectAfterAnimationBehaviour : public StateMachineBehaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool disableOnStateExit MEMBER disableOnStateExit)

 public:
  bool disableOnStateExit = true;

  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

 private:
  static void DisableIfPlayedThrough(Animator& animator, const AnimatorStateInfo& state);
};
