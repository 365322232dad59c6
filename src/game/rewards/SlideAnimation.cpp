/*
 * Shows a ticket for a fixed time by switching the animator's bool on and off. The ad event, or
 * the start when a single scene is loaded, leads through `ShowSlider` to `Slide`; the popup event
 * merely moves the ticket to the anchor that fits.
 */
#include "game/rewards/SlideAnimation.h"

#include "ads/mediator/AdMediator.h"
#include "engine/scene/Scenes.h"
#include "framework/waits/WaitForSecondsUnscaled.h"
#include "game/rewards/PartyPower.h"
#include "shell/play/PlayHandler.h"

void SlideAnimation::OnEnable() {
  ListenWhileEnabled(PlayHandler::PostAdWatch, &SlideAnimation::ShowSlider);
  ListenWhileEnabled(PartyPower::OnPartyPowerPopupShown, &SlideAnimation::PartyPowerShowing);
}

void SlideAnimation::OnStart() {
  if (Scenes::All().size() == 1) ShowSlider();
}

void SlideAnimation::ShowSlider() {
  if (isOn && AdMediator::Instance()->AdFinished()) StartRoutine(Slide());
}

Routine SlideAnimation::Slide() {
  UpdateTicketPosition();
  if (slideAnimator) slideAnimator->SetBool(SlideProperty, true);
  co_await WaitForSecondsUnscaled(kSLIDE_VISIBLE_TIME_SECONDS);
  // Tested again, as the animator may have gone during the wait.
  if (slideAnimator) slideAnimator->SetBool(SlideProperty, false);
}

void SlideAnimation::PartyPowerShowing() {
  UpdateTicketPosition();
}

void SlideAnimation::UpdateTicketPosition() {
  QQuickItem* ticket = slideAnimator ? slideAnimator->Item() : nullptr;
  QQuickItem* anchor = PartyPower::Instance()->IsVisible() ? partyPowerVisibleLocation : partyPowerNotVisibleLocation;
  if (!ticket || !anchor) return;
  // Becoming the anchor's child first makes the zero position mean the anchor's origin.
  SceneObject::SetParent(ticket, anchor, SceneObject::Placement::KeepLocal);
  ticket->setPosition({0, 0});
}

#include "moc_SlideAnimation.cpp"
