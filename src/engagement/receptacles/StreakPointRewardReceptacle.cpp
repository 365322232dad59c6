/*
 * Adds each landing share to a running streak-point total, shows it, and fires the finishing
 * trigger once no reward is pending.
 */
#include "engagement/receptacles/StreakPointRewardReceptacle.h"

void StreakPointRewardReceptacle::SetStreakPoints(qint64 points) {
  _lastSetStreakPoints = points;
  ShowNumber(streakPointsText, points);
}

void StreakPointRewardReceptacle::CollectReward(QuestRewardDisplay* reward, const QuestCompleteResult& result) {
  AnimateItemsFlyingToReceptacle(
      reward, result, [this](int value) { SetStreakPoints(_lastSetStreakPoints + value); },
      [this](int pending) {
        // When rewards overlap, the earlier ones end with others still pending and fire nothing.
        if (pending <= 0) Fire(animator, kFinishedRewardTrigger);
      });
}

#include "moc_StreakPointRewardReceptacle.cpp"
