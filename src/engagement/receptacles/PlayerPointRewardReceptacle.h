// The receptacle of player-point rewards: a points display that fades in while rewards land and out once they have.
#pragma once

#include "engagement/receptacles/RewardReceptacle.h"

class PlayerPointRewardReceptacle : public RewardReceptacle {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* playerPointsText MEMBER playerPointsText)
  Q_PROPERTY(Animator* animator MEMBER animator)
  Q_PROPERTY(QQuickItem* displayCanvasGroup MEMBER displayCanvasGroup)
  Q_PROPERTY(double fadeInDuration MEMBER fadeInDuration)
  Q_PROPERTY(double fadeOutDuration MEMBER fadeOutDuration)
  Q_PROPERTY(double delayBeforeFadingOut MEMBER delayBeforeFadingOut)

 public:
  void CollectReward(QuestRewardDisplay* reward, const QuestCompleteResult& result);
  void CancelPendingAnimations() override;
  qint64 ZorvoPoints() const { return _lastSetPlayerPoints; }
  void SetZorvoPoints(qint64 points);
  /// Bound to the animations' events.
  Q_INVOKABLE void FlashCoin() { Fire(animator, kReceivedRewardTrigger); }

  QPointer<QQuickItem> playerPointsText;
  QPointer<Animator> animator;
  QPointer<QQuickItem> displayCanvasGroup;
  double fadeInDuration = 0.25;
  double fadeOutDuration = 0.25;
  double delayBeforeFadingOut = 1.0;

 protected:
  void OnEnable() override;

 private:
  Tween CreateFadeSequence(double targetAlpha, double duration);
  void Fly(const QPointer<QuestRewardDisplay>& reward, const QuestCompleteResult& result);
  void FinishedCollecting(int pendingRewardCount);
  void StartWaitingFlights();

  qint64 _lastSetPlayerPoints = 0;
  Tween _displaySequence;
  Tween _hideSequence;
  /// Flights asked for while the display was still fading in.
  std::vector<std::function<void()>> _waitingFlights;
};
