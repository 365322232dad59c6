/*
 * Forwards state, interactability and loading to the wrapped ClaimButton, and on each state change
 * decides whether the ad icons show.
 */
#include "engagement/quests/QuestClaimButton.h"

#include "ads/mediator/AdMediator.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/SceneChecker.h"

void QuestClaimButton::SetState(ClaimButton::State newState, const QString& buttonText,
                                IndividualQuestConfig::QuestType questType) {
  if (claimButton) claimButton->SetState(newState, buttonText);
  // The state and type tests come first because NextPlayHasAnAd can use up a pending skip request;
  // a claimable quest, or one of another type, never gets that far.
  const bool showsAd = newState == ClaimButton::State::NotClaimable &&
                       questType == IndividualQuestConfig::QuestType::PlayAnyGame && NextPlayHasAnAd() &&
                       SceneChecker::IsInDashboard();
  for (const QPointer<QQuickItem>& icon : adIconElements) SceneObject::SetActive(icon, showsAd);
}

bool QuestClaimButton::NextPlayHasAnAd() {
  AdMediator* mediator = AdMediator::Instance();
  QString reason;
  // Without a mediator the next play counts as having no ad.
  return mediator && !mediator->IsNextPlayFree(reason);
}

void QuestClaimButton::SetInteractable(bool interactable) {
  if (claimButton) claimButton->SetInteractable(interactable);
}

void QuestClaimButton::SetLoading(bool loading) {
  if (claimButton) claimButton->SetLoading(loading);
}

QQmlListProperty<QQuickItem> QuestClaimButton::AdIconElements() {
  return WeakListProperty(this, adIconElements);
}

#include "moc_QuestClaimButton.cpp"
