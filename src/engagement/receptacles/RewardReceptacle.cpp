/*
 * Splits a claimed reward into copies and flies each to the destination, in this receptacle's
 * local coordinates. AnimateItemsFlyingToReceptacle works out the shares, clones the display once
 * per share and builds a sequence for each clone: gather, linger, curve, land. Landing reports the
 * copy's share, and the completion of the last sequence ends the whole reward. The pending count
 * covers rewards, not copies, and several rewards may be in flight together. The sequences carry
 * this receptacle as their id, which CancelPendingAnimations uses to stop them.
 */
#include "engagement/receptacles/RewardReceptacle.h"

#include <QLineF>

#include <cmath>
#include <numbers>

#include "engagement/quests/QuestRewardDisplay.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SortingCanvas.h"
#include "engine/scene/Stage.h"

namespace {

/// Above these amounts still to share out, shares go in bigger chunks, so that huge rewards split in few steps.
constexpr int kLargeSurplus = 1000;
constexpr int kLargeChunk = 50;
constexpr int kMediumSurplus = 100;
constexpr int kMediumChunk = 5;
/// Shorter directions than this are taken as none.
constexpr double kShortestDirection = 1e-5;

// A surplus of 1200 goes out as 4 chunks of 50 down to 1000, then 180 chunks of 5 down to 100,
// then 100 single points: 284 steps instead of 1200.
int ChunkFor(int remaining) {
  const int chunk = remaining > kLargeSurplus ? kLargeChunk : remaining > kMediumSurplus ? kMediumChunk : 1;
  return std::min(chunk, remaining);
}

SortingCanvas* CanvasAround(QQuickItem* item) {
  for (; item; item = SceneObject::ParentOf(item)) {
    if (auto* canvas = qobject_cast<SortingCanvas*>(item)) return canvas;
  }
  return nullptr;
}

/// A direction of length 1 drawn evenly inside the unit circle, or none when the draw lands on its centre.
QPointF RandomDirection() {
  const double angle = Random::Range(0.0, 2 * std::numbers::pi);
  const double radius = std::sqrt(Random::Range(0.0, 1.0));
  if (radius <= kShortestDirection) return {};
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

QList<int> RewardReceptacle::ComputeNumRewardAmountEachItemRepresents(int rewardAmount,
                                                                      std::optional<int> maxFlyers) const {
  // Zero and negative amounts count as 1, so the list has at least one entry, which the caller
  // relies on.
  const int amount = std::max(1, rewardAmount);
  const int flyers = maxFlyers.value_or(0);
  const int cap = std::max(1, flyers > 0 ? flyers : maxNumbersOfFlyersPerQuestReward);
  // NOLINTNEXTLINE(modernize-return-braced-init-list): braces would make a list of these two numbers.
  if (amount < cap) return QList<int>(amount, 1);
  // Each flyer starts with 1, so none is worth nothing, and the surplus lands on random flyers.
  // With an amount of 7 and a cap of 3, the list starts as 1, 1, 1 and the other 4 are dealt out
  // one by one.
  QList<int> values(cap, 1);
  for (int remaining = amount - cap; remaining > 0;) {
    const int chunk = ChunkFor(remaining);
    values[Random::Range(0, cap)] += chunk;
    remaining -= chunk;
  }
  return values;
}

QPointF RewardReceptacle::LocalPositionOf(const QQuickItem* item) const {
  // World positions are in stage coordinates, so the mapping goes through the stage; PlaceLocally
  // is the inverse.
  return Item()->mapFromItem(Stage::Get(), SceneObject::WorldPosition(item));
}

void RewardReceptacle::PlaceLocally(QQuickItem* item, QPointF local) const {
  SceneObject::SetWorldPosition(item, Item()->mapToItem(Stage::Get(), local));
}

void RewardReceptacle::SetPendingRewardCount(int count) {
  if (_pendingRewardCount == count) return;
  _pendingRewardCount = count;
  emit pendingRewardCountChanged();
}

void RewardReceptacle::AnimateItemsFlyingToReceptacle(QuestRewardDisplay* reward,
                                                      const QuestCompleteResult& questResult,
                                                      OnRewardItemInSequenceCollected individualItemReachedTarget,
                                                      OnRewardCollected finishedCollectionCallback) {
  if (!reward || !reward->Item()) throw ArgumentNullError("reward");
  // Both checks come before the pending count is raised; a throw after that would leave a reward
  // pending that no flight finishes.
  if (!CanvasAround(tokenRewardDestination)) throw InvalidOperationError("destination has no canvas");

  // The curve bends through the middle of the screen, whatever the receptacle's place on it.
  const QPointF screenCentre(Stage::kSize.width() / 2, Stage::kSize.height() / 2);
  // The centre's x is half the width, so doubling it makes the multiplier a share of the full
  // width: 0.5 is the middle, 0.25 a quarter of the way in.
  const qreal bendX =
      Item()->mapFromItem(Stage::Get(), {2 * xCenterMultiplierAsScreenPercentage * screenCentre.x(), 0}).x();
  const QPointF target = LocalPositionOf(tokenRewardDestination);
  const qreal midY = (target.y() + LocalPositionOf(reward->Item()).y()) / 2;

  SetPendingRewardCount(_pendingRewardCount + 1);
  const QList<int> values =
      ComputeNumRewardAmountEachItemRepresents(questResult.RewardAmount, questResult.MaxItemsInRewardSequence);
  // The amounts are never empty, so the last flight, which ends the collection, is always made.
  Tween lastSequence;
  QPointer<QuestRewardDisplay> lastClone;
  for (qsizetype index = 0; index < values.size(); ++index) {
    const int value = values[index];
    QuestRewardDisplay* clone =
        reward->CloneAndPrepareToMove(this, questResult, value, sortingOrderOffsetForRewardItems);
    // Copies destroyed since the last flight have turned null; dropping them keeps the list from
    // growing with each reward.
    _flyingCopies.removeAll(nullptr);
    _flyingCopies.append(clone);
    // The whole reward's amount goes along with the copy's share, so that all copies agree on
    // whether to gather.
    lastSequence = CreateFlyToTargetSequence(clone, int(index), value, questResult.RewardAmount, bendX, midY, target,
                                             individualItemReachedTarget);
    lastClone = clone;
    if (index == 0) lastSequence.InsertCallback(0, [this] { emit onRewardAppeared(); });
  }
  // The last copy lingers longest as long as the delay between items is not negative, so its end
  // is the reward's end. The count drops before the signal and the callback, which therefore see
  // only the rewards still pending.
  lastSequence.OnComplete([this, last = lastClone, finished = std::move(finishedCollectionCallback)] {
    SetPendingRewardCount(_pendingRewardCount - 1);
    emit onFinishedCollectingReward(_pendingRewardCount);
    if (finished) finished(_pendingRewardCount);
    if (last) last->SetRewardSequenceComplete();
  });
}

Tween RewardReceptacle::CreateFlyToTargetSequence(QuestRewardDisplay* rewardClone, int rewardIndex,
                                                  int rewardValueOfThisItem, int numItemsInThisRewardTotal,
                                                  qreal screenCenterDestLocalX, qreal rewardLocalMidpointY,
                                                  QPointF anchoredTargetOffset,
                                                  const OnRewardItemInSequenceCollected& individualItemReachedTarget) {
  const Tween sequence = Tweens::Sequence(this).Id(this).Unscaled();
  QQuickItem* copy = rewardClone ? rewardClone->Item() : nullptr;
  if (!copy) {
    Console::Error("reward clone has no rect transform", rewardClone);
    return sequence;
  }
  // The copy can be destroyed while the sequence still runs, so the closures hold it weakly and do
  // nothing once it is gone.
  const QPointer<QQuickItem> guarded = copy;
  const auto get = [this, guarded] { return guarded ? LocalPositionOf(guarded) : QPointF(); };
  const auto set = [this, guarded](QPointF at) {
    if (guarded) PlaceLocally(guarded, at);
  };

  const bool gathers = numItemsInThisRewardTotal > 1;
  if (gathers) {
    // With the defaults the radius lies between 75 and 100. Capping the minimum at 1 keeps the
    // range from turning upside down.
    const double radius = clusterVariance * Random::Range(std::min(clusterVarianceMin, 1.0), 1.0);
    const QPointF gathering = LocalPositionOf(copy) + RandomDirection() * radius;
    sequence.Append(Tweens::To<QPointF>(this, get, set, gathering, clusterMovementDuration));
    // The wait grows with the index, so copies leave one after another: by default the first waits
    // 0.5 seconds and the one at index 10 waits 1.
    sequence.AppendInterval(clusterLingerTime + delayBetweenClusterItemsMoving * rewardIndex);
    if (rewardIndex == 0) {
      sequence.AppendCallback(
          [this, numItemsInThisRewardTotal] { emit onClusterLingerFinished(numItemsInThisRewardTotal); });
    }
  }
  // A negative variance from the server would make an empty range; its size is what counts.
  const double variance = std::abs(clusterVariance);
  // A reward of exactly 1 takes the plain curve; in bigger ones each copy bends elsewhere, so they
  // do not all fly along one line.
  const double jitterX = numItemsInThisRewardTotal == 1 ? 0 : Random::Range(-variance, variance);
  const double jitterY = numItemsInThisRewardTotal == 1 ? 0 : Random::Range(-variance, variance);
  const QPointF bend(jitterX + screenCenterDestLocalX, jitterY + rewardLocalMidpointY);
  sequence.Append(Tweens::Path(this, get, set, {bend, anchoredTargetOffset}, kPATH_RESOLUTION, movementDuration));

  const QPointer<QuestRewardDisplay> clone = rewardClone;
  sequence.AppendCallback([this, clone, rewardValueOfThisItem, reachedTarget = individualItemReachedTarget] {
    Land(clone, rewardValueOfThisItem, reachedTarget);
  });
  // Ties the copy's life to its sequence: when that is killed, the copy is destroyed.
  sequence.OnKill([clone] {
    if (clone) SceneObject::Destroy(clone->Item());
  });
  return sequence;
}

void RewardReceptacle::Land(QuestRewardDisplay* clone, int value,
                            const OnRewardItemInSequenceCollected& reachedTarget) {
  // The share is added before the receptacle's own signal, so listeners of that signal can read
  // the new total.
  if (clone) clone->SetMoveComplete();
  if (reachedTarget) reachedTarget(value);
  emit onRewardItemReachedTarget();
}

void RewardReceptacle::CancelPendingAnimations() {
  Tweens::Kill(this);
  // The list is emptied before the copies are destroyed, so nothing reached from there sees it
  // half cleared.
  for (const auto& copy : std::exchange(_flyingCopies, {})) {
    if (copy) SceneObject::Destroy(copy->Item());
  }
  // Killed sequences do not reach the completion that lowers the count, so it is reset here.
  SetPendingRewardCount(0);
}

void RewardReceptacle::Fire(Animator* animator, const QString& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void RewardReceptacle::ShowNumber(QQuickItem* text, qint64 value) {
  if (text) text->setProperty("text", QString::number(value));
}

void RewardReceptacle::OnDestroy() {
  // The sequences' callbacks capture a bare `this`, so they have to be stopped before the
  // receptacle goes.
  CancelPendingAnimations();
}

#include "moc_RewardReceptacle.cpp"
