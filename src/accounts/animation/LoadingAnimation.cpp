/*
 * Each method hands a fixed text and its own static event to one helper, which logs the text and
 * then raises the event. No state is kept, so a method called twice raises its event twice.
 */
#include "accounts/animation/LoadingAnimation.h"

#include "engine/core/Console.h"

namespace {

// Logs first, so the line stands ahead of whatever the listeners log. The event comes by
// reference, because listeners subscribe to that one static object.
void Announce(const QString& line, LoadingAnimation::LoadingAnimationEvent& event) {
  Console::Log("LoadingAnimation: " + line);
  event.Raise();
}

}  // namespace

void LoadingAnimation::VerifiedAnimationDone() {
  Announce("Verified animation is done.", OnVerifiedAnimationDone);
}

void LoadingAnimation::ProcesingKeltrumAnimationDone() {
  Announce("Keltrum animation is done.", OnProcessingAnimationKeltrumShown);
}

void LoadingAnimation::ProcessingAnimationDone() {
  Announce("Processing animation is done.", OnProcessingAnimationDone);
}

void LoadingAnimation::CashOutCompleteAnimationShown() {
  Announce("Cash out complete animation is done.", OnCashOutCompleteAnimationShown);
}

void LoadingAnimation::StaminaPopupAnimationDone() {
  Announce("Stamina popup animation is done.", OnStaminaPopupAnimationDone);
}

void LoadingAnimation::StaminaAnimationDone() {
  Announce("Stamina animation is done.", OnStaminaAnimationDone);
}

void LoadingAnimation::SplashAnimationDone() {
  Announce("Splash animation is done.", OnSplashAnimationDone);
}

#include "moc_LoadingAnimation.cpp"
