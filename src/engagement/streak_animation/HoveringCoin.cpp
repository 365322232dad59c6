/*
 * Steers the coin through an animator trigger and a scaling effect, and reports from those two
 * whether it is still busy.
 */
#include "engagement/streak_animation/HoveringCoin.h"

#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"
#include "ui/effects/ScaleOnEventEffect.h"

void HoveringCoin::Finish() {
  if (coinAnimator) coinAnimator->SetTrigger(kHide);
}

void HoveringCoin::Ping() {
  if (scalingHitEffect) scalingHitEffect->Hit();
}

bool HoveringCoin::IsScaled() const {
  return scalingHitEffect && scalingHitEffect->IsEnabled() && scalingHitEffect->IsScaled();
}

bool HoveringCoin::IsHovering() const {
  // A swollen coin counts as hovering before the animator is asked, so this holds even without
  // one.
  if (IsScaled()) return true;
  if (!coinAnimator || !SceneObject::IsActiveInHierarchy(coinAnimator->Item())) return false;
  const AnimatorState* state = coinAnimator->CurrentState();
  return state && state->Tag == kHoveringTag;
}

void HoveringCoin::OnEnable() {
  // Resetting on both enable and disable keeps a coin hidden in mid-swell from coming back
  // enlarged.
  ResetScale();
}

void HoveringCoin::OnDisable() {
  ResetScale();
}

void HoveringCoin::ResetScale() {
  if (scalingHitEffect) scalingHitEffect->ResetScale();
}

#include "moc_HoveringCoin.cpp"
