// The receptacle of streak-point rewards: the piggy bank's counter.
#pragma once

#include "engagement/receptacles/RewardReceptacle.h"

class StreakPointRewardReceptacle : public RewardReceptacle {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Animator* animator MEMBER animator)
  Q_PROPERTY(QQuickItem* streakPointsText MEMBER streakPointsText)

 public:
  void CollectReward(QuestRewardDisplay* reward, const QuestCompleteResult& result);
  qint64 StreakPoints() const { return _lastSetStreakPoints; }
  void SetStreakPoints(qint64 points);
  /// Bound to the animations' events.
  Q_INVOKABLE void FlashCoin() { Fire(animator, kReceivedRewardTrigger); }

  QPointer<Animator> animator;
  QPointer<QQuickItem> streakPointsText;

 private:
  qint64 _lastSetStreakPoints = 0;
};
