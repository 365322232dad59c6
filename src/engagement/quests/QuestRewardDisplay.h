// A reward item: an icon with an amount. It sits in a quest row's frame, flies as a clone into a receptacle when a
// claim succeeds, and serves as a reward icon elsewhere in the streak screens.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "engagement/quests/QuestCompleteResult.h"
#include "engine/scene/Component.h"
#include "framework/assets/AssetReference.h"
#include "framework/assets/InstantiationHandle.h"

class SortingCanvas;
class SortingModifier;

class QuestRewardDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SortingCanvas* ownCanvas MEMBER ownCanvas)
  Q_PROPERTY(QQuickItem* rewardAmountText MEMBER rewardAmountText)
  Q_PROPERTY(SortingModifier* sortingModifier MEMBER sortingModifier)
  Q_PROPERTY(QQmlListProperty<QQuickItem> activeTierEffects READ ActiveTierEffects)
  Q_PROPERTY(DisplayContext context READ Context NOTIFY contextChanged)

 public:
  enum class DisplayContext { Unclaimed, Claimed, Moving };
  Q_ENUM(DisplayContext)

  /// The name of the object that holds a flying clone's canvas.
  static constexpr auto kMovingCloneName = "Claimed Quest Reward";

  /// Right after instantiation; `ourTemplateRef` is what clones are made from.
  void Setup(const AssetReference& ourTemplateRef, DisplayContext context, int rewardAmount);
  void SetContext(DisplayContext newContext);
  DisplayContext Context() const { return _context; }

  /// A copy for one flying item, made at once at this item's place under `receptacle`'s object, drawn above its
  /// canvas by `relativeOrderOffset`. Throws when the template is not loaded, which it is once this item exists.
  QuestRewardDisplay* CloneAndPrepareToMove(Component* receptacle, const QuestCompleteResult& rewardContext,
                                            int individualRewardAmount, int relativeOrderOffset);

  Q_INVOKABLE void SetMoveComplete();
  Q_INVOKABLE void SetRewardSequenceComplete();
  Q_INVOKABLE void Kill();
  /// Shows exactly the effect of `tier`, clamped into the list.
  Q_INVOKABLE void EnableTierEffect(int tier);
  void SetOverrideSortingOrder(bool overrides);

  QPointer<SortingCanvas> ownCanvas;
  QPointer<QQuickItem> rewardAmountText;
  QPointer<SortingModifier> sortingModifier;
  QList<QPointer<QQuickItem>> activeTierEffects;

 signals:
  void onBeginCollection();
  void onEndCollection();
  void onRewardSequenceComplete();
  void onClaimed(const QuestCompleteResult& result);
  void onCreatedAsUnclaimedQuestReward();
  void onCreatedAsClaimedQuestReward();
  void onCreatedAsMovingReward();
  void contextChanged();

 protected:
  void OnDestroy() override;

 private:
  QQmlListProperty<QQuickItem> ActiveTierEffects();
  void RaiseContextEvent();
  /// Shown only above `threshold`.
  void ShowAmount(qint64 amount, qint64 threshold);
  void MatchWorldScale(QQuickItem& clone, qreal worldScale) const;

  DisplayContext _context = DisplayContext::Unclaimed;
  AssetReference _ourTemplateRef;
  InstantiationHandle<QuestRewardDisplay> _cloneHandle;
};
