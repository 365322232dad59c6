// Where a claimed quest reward flies to: copies of the reward item gather around it, then fly along a curve to the
// counter they feed, each adding its share on landing.
#pragma once

#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <functional>
#include <optional>

#include "engagement/quests/QuestCompleteResult.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class QuestRewardDisplay;

class RewardReceptacle : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(double movementDuration MEMBER movementDuration)
  Q_PROPERTY(double xCenterMultiplierAsScreenPercentage MEMBER xCenterMultiplierAsScreenPercentage)
  Q_PROPERTY(double clusterVariance MEMBER clusterVariance)
  Q_PROPERTY(double clusterVarianceMin MEMBER clusterVarianceMin)
  Q_PROPERTY(double clusterLingerTime MEMBER clusterLingerTime)
  Q_PROPERTY(double clusterMovementDuration MEMBER clusterMovementDuration)
  Q_PROPERTY(double delayBetweenClusterItemsMoving MEMBER delayBetweenClusterItemsMoving)
  Q_PROPERTY(int maxNumbersOfFlyersPerQuestReward MEMBER maxNumbersOfFlyersPerQuestReward)
  Q_PROPERTY(int sortingOrderOffsetForRewardItems MEMBER sortingOrderOffsetForRewardItems)
  Q_PROPERTY(QQuickItem* tokenRewardDestination MEMBER tokenRewardDestination)
  Q_PROPERTY(int pendingRewardCount READ PendingRewardCount NOTIFY pendingRewardCountChanged)

 public:
  /// With the value of the flyer that landed.
  using OnRewardItemInSequenceCollected = std::function<void(int rewardValueOfItem)>;
  /// With the rewards whose flight has not finished yet.
  using OnRewardCollected = std::function<void(int pendingRewardCount)>;

  static constexpr int kPATH_RESOLUTION = 5;
  static constexpr auto kReceivedRewardTrigger = "Received Reward";
  static constexpr auto kFinishedRewardTrigger = "Finished Reward";

  /// Stops every flight at once: their copies go and no callback of theirs is called.
  Q_INVOKABLE virtual void CancelPendingAnimations();
  int PendingRewardCount() const { return _pendingRewardCount; }

  /// What each flyer of a reward is worth; they add up to the amount, or to 1 for none. The server's cap on the
  /// number of flyers counts when it is above 0, else `maxNumbersOfFlyersPerQuestReward`.
  QList<int> ComputeNumRewardAmountEachItemRepresents(int rewardAmount, std::optional<int> maxFlyers) const;

  double movementDuration = 1.0;
  double xCenterMultiplierAsScreenPercentage = 0.5;
  double clusterVariance = 100;
  double clusterVarianceMin = 0.75;
  double clusterLingerTime = 0.5;
  double clusterMovementDuration = 0.25;
  double delayBetweenClusterItemsMoving = 0.05;
  int maxNumbersOfFlyersPerQuestReward = 100;
  int sortingOrderOffsetForRewardItems = 1;
  QPointer<QQuickItem> tokenRewardDestination;

 signals:
  void onRewardAppeared();
  void onClusterLingerFinished(int rewardAmount);
  void onRewardItemReachedTarget();
  void onFinishedCollectingReward(int pendingRewardCount);
  void onClicked();
  void pendingRewardCountChanged();

 protected:
  /// Flies copies of `reward` here. Throws `InvalidOperationError` when the destination lies on no canvas.
  void AnimateItemsFlyingToReceptacle(QuestRewardDisplay* reward, const QuestCompleteResult& questResult,
                                      OnRewardItemInSequenceCollected individualItemReachedTarget,
                                      OnRewardCollected finishedCollectionCallback);
  /// One copy's gathering and flight, in this receptacle's own coordinates.
  Tween CreateFlyToTargetSequence(QuestRewardDisplay* rewardClone, int rewardIndex, int rewardValueOfThisItem,
                                  int numItemsInThisRewardTotal, qreal screenCenterDestLocalX,
                                  qreal rewardLocalMidpointY, QPointF anchoredTargetOffset,
                                  const OnRewardItemInSequenceCollected& individualItemReachedTarget);
  /// Fires a trigger of `animator`, when there is one.
  static void Fire(Animator* animator, const QString& trigger);
  /// A counter shows plain digits, without grouping.
  static void ShowNumber(QQuickItem* text, qint64 value);
  void OnDestroy() override;

 private:
  struct Flight;

  QPointF LocalPositionOf(const QQuickItem* item) const;
  void PlaceLocally(QQuickItem* item, QPointF local) const;
  void SetPendingRewardCount(int count);
  void Land(QuestRewardDisplay* clone, int value, const OnRewardItemInSequenceCollected& reachedTarget);

  int _pendingRewardCount = 0;
  /// Every copy in flight, so that a cancel removes them even when their sequences are gone already.
  QList<QPointer<QuestRewardDisplay>> _flyingCopies;
};
