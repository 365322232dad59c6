/*
 * Switches the text's animator on and off together with the component, when one is set.
 */
#include "cashout/ProcessingTextAnimation.h"

void ProcessingTextAnimation::OnEnable() {
  if (ProcessingAnimator) ProcessingAnimator->SetEnabled(true);
}

void ProcessingTextAnimation::OnDisable() {
  if (ProcessingAnimator) ProcessingAnimator->SetEnabled(false);
}

#include "moc_ProcessingTextAnimation.cpp"
