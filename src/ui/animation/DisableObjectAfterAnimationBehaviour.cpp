/*
 * Checks a state's progress on update and on exit with one shared test, and deactivates the
 * animator's item once that test passes.
 */
#include "ui/animation/DisableObjectAfterAnimationBehaviour.h"

#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"

void DisableObjectAfterAnimationBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state,
                                                         int /*layer*/) {
  DisableIfPlayedThrough(animator, state);
}

void DisableObjectAfterAnimationBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state,
                                                       int /*layer*/) {
  // The flag adds one last check on leaving, not an unconditional switch-off: the progress test
  // still applies.
  if (disableOnStateExit) DisableIfPlayedThrough(animator, state);
}

void DisableObjectAfterAnimationBehaviour::DisableIfPlayedThrough(Animator& animator, const AnimatorStateInfo& state) {
  // An exit at 0.98 changes nothing, while 1.0 or 1.2 deactivates the item.
  if (state.normalizedTime >= 1 && animator.Item()) SceneObject::SetActive(animator.Item(), false);
}

#include "moc_DisableObjectAfterAnimationBehaviour.cpp"
