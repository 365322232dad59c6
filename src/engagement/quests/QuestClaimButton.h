// The button of a quest row: "Play" while the quest is open, "Claim" once it is complete, "Claimed" after; an open
// quest that plays a game shows the ad icon when the next game comes with an ad.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "data/models/IndividualQuestConfig.h"
#include "engagement/streak_claim/ClaimButton.h"

class QuestClaimButton : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ClaimButton* claimButton MEMBER claimButton)
  Q_PROPERTY(QQmlListProperty<QQuickItem> adIconElements READ AdIconElements)

 public:
  void SetState(ClaimButton::State newState, const QString& buttonText, IndividualQuestConfig::QuestType questType);
  void SetInteractable(bool interactable);
  void SetLoading(bool loading);

  QPointer<ClaimButton> claimButton;
  QList<QPointer<QQuickItem>> adIconElements;

 private:
  QQmlListProperty<QQuickItem> AdIconElements();
  /// Asking consumes a pending request to skip the next ad, as the play gate's own question does.
  static bool NextPlayHasAnAd();
};
